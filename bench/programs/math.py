import math
s = 0.0
for i in range(1, 10000001):
    s = s + math.sin(i) * math.sqrt(i) + math.exp(-i / 1e7)
print(s)
