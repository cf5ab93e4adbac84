i18n {
  src = "./sample/i18n"   // relative to the working directory
  dst = "./out/i18n"
}

service "web" "primary" {
  port    = 0x1F90
  enabled = true
  ratio   = 1.5e-2
  tags    = ["a", "b", { weight = 3 },]
  command = "run ${var.name} \"quoted\" \u00e9"
}

/* a heredoc */
motd = <<-EOF
    Welcome
      indented
    EOF
