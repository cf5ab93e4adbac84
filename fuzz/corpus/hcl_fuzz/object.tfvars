region = "eu-west-1"
sizes  = [1, 2, 3]
labels = {
  team = "i18n"
  tier = "backend"
}
