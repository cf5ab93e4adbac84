src = "x"
déjà = 1
