# Where the translations come from and where they go.
i18n.src = "./sample/i18n"
i18n.dst = "/var/lib/app/i18n"
