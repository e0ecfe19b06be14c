' A loan repayment table with PRINT USING
PRINCIPAL = 10000
RATE = 0.06        ' a year
YEARS = 1
M = YEARS * 12
R = RATE / 12
PAYMENT = PRINCIPAL * R / (1 - (1 + R) ^ (-M))
PRINT "Платёж в месяц:"; : PRINT USING "#####.##"; PAYMENT
PRINT " Месяц   Проценты     Долг    Остаток"
BALANCE = PRINCIPAL
TOTAL = 0
FOR MONTH = 1 TO M
  INTEREST = BALANCE * R
  PART = PAYMENT - INTEREST
  BALANCE = BALANCE - PART
  TOTAL = TOTAL + INTEREST
  PRINT USING "######"; MONTH; : PRINT USING "#########.##"; INTEREST; PART; BALANCE
NEXT MONTH
PRINT "Всего процентов:"; : PRINT USING "#####.##"; TOTAL
