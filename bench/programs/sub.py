def addto(s, v):
    return s + v
t = 0
for i in range(1, 2000001):
    t = addto(t, i)
print(t)
