def f(x):
    return x * 2 + 1
t = 0
for i in range(1, 1001):
    for j in range(1, 1001):
        if (i + j) % 3 == 0:
            t = t + f(j)
        else:
            t = t - 1
print(t)
