{"i18n.src": "./in", "i18n": {"dst": "d"}, "l": [1, -2.5e1, "\u00e9\ud83d\ude00", null, true, {"k": {}}]}
