local function addto(s, v) return s + v end
local t = 0
for i = 1, 2000000 do t = addto(t, i) end
print(t)
