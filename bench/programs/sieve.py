n = 2000000
s = [0] * (n + 1)
i = 2
while i * i <= n:
    if s[i] == 0:
        j = i * i
        while j <= n:
            s[j] = 1
            j = j + i
    i = i + 1
c = 0
for i in range(2, n + 1):
    if s[i] == 0:
        c = c + 1
print(c)
