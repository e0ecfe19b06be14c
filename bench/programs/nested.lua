local function f(x) return x * 2 + 1 end
local t = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    if (i + j) % 3 == 0 then t = t + f(j) else t = t - 1 end
  end
end
print(t)
