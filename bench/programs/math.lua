local sin, sqrt, exp = math.sin, math.sqrt, math.exp
local s = 0
for i = 1, 10000000 do s = s + sin(i) * sqrt(i) + exp(-i / 1e7) end
print(s)
