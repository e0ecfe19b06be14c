' A module: procedures for programs that load or include it.
FUNCTION HYPOT(A, B)
  HYPOT = SQR(A * A + B * B)
END FUNCTION

SUB CIRCLE.AREA(R, AREA)
  AREA = PI * R * R
END SUB
