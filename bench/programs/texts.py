# A text of 10,000 characters built by + and read back a character at a time,
# twenty times.
t = 0
for r in range(1, 21):
    s = ""
    for i in range(1, 10001):
        s = s + chr(65 + i % 26)
    for i in range(1, 10001):
        t = t + ord(s[i - 1:i])
print(t, len(s))
