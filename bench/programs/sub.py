# A procedure called 200,000 times that adds to a total it is handed back.
def add_to(s, v):
    return s + v
t = 0
for i in range(1, 200001):
    t = add_to(t, i)
print(t)
