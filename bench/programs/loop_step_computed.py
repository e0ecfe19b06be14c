# The counting loop with the step in a variable: 1,000,000 iterations counting down by 2.
s = 0
d = -2
for i in range(2000000, 1, d):
    s = s + i
print(s)
