local n = 2000000
local s = {}
for i = 0, n do s[i] = 0 end
local i = 2
while i * i <= n do
  if s[i] == 0 then
    local j = i * i
    while j <= n do
      s[j] = 1
      j = j + i
    end
  end
  i = i + 1
end
local c = 0
for k = 2, n do
  if s[k] == 0 then c = c + 1 end
end
print(c)
