# tavrin: mirror the translations in ./i18n into ./public/i18n.
# Top-level assignments with dotted names: a block `i18n { ... }` becomes a
# list of tables and is refused ("'I18n' expected a map, got 'slice'").
i18n.src = "./i18n"          # source directory, must exist
i18n.dst = "./public/i18n"   # destination directory, created when missing
