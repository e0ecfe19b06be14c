# The counting loop of loop.py with a step: 1,000,000 iterations counting by 2.
s = 0
for i in range(2, 2000001, 2):
    s = s + i
print(s)
