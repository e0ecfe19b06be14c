-- A text of 10,000 characters built by .. and read back a character at a time,
-- twenty times.
local t = 0
local s = ""
for r = 1, 20 do
  s = ""
  for i = 1, 10000 do
    s = s .. string.char(65 + i % 26)
  end
  for i = 1, 10000 do
    t = t + string.byte(string.sub(s, i, i))
  end
end
print(t, #s)
