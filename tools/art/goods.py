"""Icons of the later goods: snacks and drinks, farm goods, cards, tonics, foraged plants,
materials, decorations, fish dishes and the key items quests hand out."""
from tools.art.items import _done, bottle, card
from tools.art.util import tile


def mug(drink, foam=None):
    cv = tile()
    cv.rect(3, 5, 8, 9, "white")
    cv.frame(11, 7, 3, 4, "white")
    cv.rect(4, 5, 6, 2, drink)
    if foam:
        cv.hline(4, 9, 4, foam)
    return _done(cv)


def glass_of(drink):
    cv = tile()
    cv.poly([(4, 3), (12, 3), (11, 14), (5, 14)], "ice")
    cv.poly([(4.5, 6), (11.5, 6), (11, 13), (5, 13)], drink)
    cv.put(6, 8, "white")
    return _done(cv)


def bowl(food, topping):
    cv = tile()
    cv.ellipse(8, 8, 6, 2.5, food)
    cv.rect(2, 8, 12, 4, "wood")
    cv.ellipse(8, 12, 6, 2, "wood")
    for x, y in ((6, 7), (9, 8)):
        cv.put(x, y, topping)
    return _done(cv, ["wood"])


def snack(kind):
    cv = tile()
    if kind == "pear":
        cv.ellipse(8, 11, 4.5, 4, "lime")
        cv.ellipse(8, 6, 2.8, 3, "lime")
        cv.vline(8, 1, 3, "wood")
        cv.put(10, 2, "grass")
        return _done(cv, ["lime"])
    if kind == "walnuts":
        for x, y in ((5, 9), (11, 9), (8, 12)):
            cv.ellipse(x, y, 3, 2.5, "tan")
            cv.vline(x, y - 2, y + 2, "wood")
    elif kind == "cookie":
        cv.ellipse(8, 8, 6, 6, "tan")
        for x, y in ((6, 6), (10, 7), (7, 11), (11, 10)):
            cv.put(x, y, "bark")
    elif kind == "sandwich":
        cv.poly([(2, 12), (14, 12), (8, 3)], "sand")
        cv.hline(3, 13, 10, "grass")
        cv.hline(4, 12, 9, "gold")
    elif kind == "trail_mix":
        cv.rect(4, 4, 8, 10, "tan")
        cv.hline(4, 11, 6, "wood")
        for x, y, c in ((6, 9, "violet"), (9, 10, "gold"), (7, 12, "wood"), (10, 8, "red")):
            cv.put(x, y, c)
    elif kind == "large_egg":
        cv.ellipse(8, 9, 5, 6, "tan")
        cv.put(6, 6, "sand")
    elif kind == "butter":
        cv.poly([(2, 11), (5, 7), (14, 7), (11, 11)], "pale")
        cv.rect(2, 11, 10, 2, "gold")
    elif kind == "flour":
        cv.ellipse(8, 10, 5, 4, "white")
        cv.rect(5, 3, 6, 4, "white")
        cv.hline(4, 11, 7, "tan")
        cv.put(8, 10, "tan")
    return _done(cv)


def plant(kind):
    cv = tile()
    if kind == "wild_herb":
        cv.vline(8, 6, 14, "leaf")
        for x, y in ((5, 5), (11, 5), (6, 9), (10, 9), (8, 3)):
            cv.ellipse(x, y, 2, 1.5, "grass")
    elif kind == "chestnut":
        cv.ellipse(8, 9, 5, 5, "bark")
        cv.poly([(4, 7), (8, 2), (12, 7)], "wood")
        cv.put(7, 10, "tan")
    elif kind == "blackberry":
        for x, y in ((6, 8), (10, 8), (8, 11), (8, 6), (6, 11), (10, 11)):
            cv.ellipse(x, y, 1.8, 1.8, "plum")
        cv.rect(7, 2, 3, 2, "grass")
    elif kind == "lemon":
        cv.ellipse(8, 9, 6, 4, "gold")
        cv.put(2, 9, "orange")
        cv.put(14, 9, "orange")
        cv.ellipse(9, 4, 2, 1, "grass")
    elif kind == "rice":
        cv.ellipse(8, 10, 5, 4, "sand")
        cv.rect(6, 3, 4, 4, "sand")
        cv.hline(5, 10, 6, "wood")
        for x, y in ((6, 10), (9, 11), (10, 9)):
            cv.put(x, y, "white")
    elif kind == "seaweed":
        for x in (5, 8, 11):
            cv.line(x, 14, x - 1, 3, "teal")
            cv.line(x + 1, 14, x + 2, 5, "mint")
    elif kind == "onion":
        cv.ellipse(8, 10, 5, 4.5, "wine")
        cv.poly([(7, 6), (8, 1), (9, 6)], "grass")
        cv.vline(8, 7, 13, "red")
    elif kind == "garlic":
        cv.ellipse(8, 10, 5, 4.5, "white")
        cv.poly([(7, 6), (8, 2), (9, 6)], "mist")
        cv.vline(6, 8, 13, "mist")
        cv.vline(10, 8, 13, "mist")
    return _done(cv)


def material(kind):
    cv = tile()
    if kind == "sea_salt":
        cv.ellipse(8, 11, 6, 3, "white")
        cv.poly([(4, 11), (8, 5), (12, 11)], "white")
        cv.put(7, 8, "ice")
    elif kind == "wool":
        for x, y in ((5, 8), (10, 8), (8, 11), (8, 6)):
            cv.ellipse(x, y, 3.5, 3, "white")
    elif kind == "glass":
        cv.rect(3, 3, 10, 10, "ice")
        cv.line(5, 10, 10, 5, "white")
    elif kind == "brick":
        cv.rect(1, 5, 14, 7, "coral")
        cv.hline(1, 14, 8, "red")
        cv.vline(7, 5, 8, "red")
    return _done(cv)


def decoration(kind):
    cv = tile()
    if kind == "flower_pot":
        cv.poly([(4, 9), (12, 9), (11, 14), (5, 14)], "coral")
        for x, c in ((5, "pink"), (8, "gold"), (11, "lilac")):
            cv.vline(x, 5, 9, "grass")
            cv.ellipse(x, 4, 1.5, 1.5, c)
    elif kind == "statue":
        cv.rect(4, 12, 8, 3, "slate")
        cv.ellipse(8, 8, 3, 4, "stone")
        cv.ellipse(8, 3, 2, 2, "stone")
    elif kind == "birdbath":
        cv.ellipse(8, 5, 6, 2, "stone")
        cv.ellipse(8, 4, 4, 1, "sky")
        cv.rect(7, 6, 2, 7, "stone")
        cv.rect(4, 13, 8, 2, "slate")
    elif kind == "planter":
        cv.rect(1, 8, 14, 6, "tan")
        cv.hline(1, 14, 10, "wood")
        for x in (3, 7, 11):
            cv.ellipse(x + 1, 6, 2, 2, "grass")
    elif kind == "garden_lantern":
        cv.rect(7, 8, 2, 7, "slate")
        cv.rect(5, 3, 6, 5, "ice")
        cv.rect(6, 4, 4, 3, "gold")
        cv.hline(4, 11, 2, "slate")
    elif kind == "wind_chime":
        cv.hline(3, 12, 3, "wood")
        cv.vline(8, 1, 3, "wood")
        for x, end in ((4, 11), (6, 13), (9, 12), (11, 10)):
            cv.vline(x, 4, end, "orange")
    return _done(cv)


def dish(kind):
    cv = tile()
    if kind in ("fish_chowder", "pumpkin_soup"):
        return bowl("white" if kind == "fish_chowder" else "orange",
                    "tan" if kind == "fish_chowder" else "white")
    if kind == "fish_pie":
        cv.ellipse(8, 10, 6.5, 3.5, "tan")
        cv.ellipse(8, 9, 5, 2.5, "gold")
        cv.poly([(5, 9), (8, 7), (11, 9)], "sky")
    elif kind in ("herb_trout", "fried_perch", "lemon_sea_bass"):
        body = {"herb_trout": "pink", "fried_perch": "gold", "lemon_sea_bass": "mist"}[kind]
        cv.ellipse(8, 11, 7, 3, "white")
        cv.ellipse(8, 9, 5, 2, body)
        cv.poly([(3, 9), (1, 7), (1, 11)], body)
        cv.put(11, 8, "ink")
        cv.put(9, 7, {"herb_trout": "grass", "fried_perch": "tan", "lemon_sea_bass": "gold"}[kind])
    elif kind == "seaweed_wrap":
        for x in (4, 11):
            cv.ellipse(x, 9, 3, 3, "teal")
            cv.ellipse(x, 9, 2, 2, "white")
            cv.put(x, 9, "coral")
    elif kind == "berry_tart":
        cv.ellipse(8, 10, 6, 3, "tan")
        for x in (5, 8, 11):
            cv.ellipse(x, 9, 1.6, 1.4, "plum")
    return _done(cv)


def key_item(kind):
    cv = tile()
    if kind == "sealed_note":
        cv.rect(3, 3, 10, 11, "sand")
        cv.hline(5, 10, 6, "tan")
        cv.hline(5, 10, 8, "tan")
        cv.ellipse(8, 11, 2, 2, "red")
    elif kind == "crew_token":
        cv.ellipse(8, 8, 6, 6, "mist")
        cv.poly([(8, 4), (11, 9), (5, 9)], "night")
        cv.put(8, 11, "night")
    elif kind == "torn_page":
        cv.poly([(3, 2), (13, 2), (12, 8), (13, 14), (3, 14)], "white")
        cv.hline(5, 10, 5, "mist")
        cv.hline(5, 9, 8, "mist")
        cv.hline(5, 10, 11, "mist")
    return _done(cv)


SNACKS = ["pear", "walnuts", "cookie", "sandwich", "trail_mix", "large_egg", "butter", "flour"]
DRINKS = {"coffee": ("bark", None), "hot_cocoa": ("wood", "white"), "goat_milk": ("white", None)}
GLASSES = {"lemonade": "pale", "yogurt": "white"}
CARDS = {"card_moss": ("leaf", "lime"), "card_tide": ("teal", "ice"),
         "card_star": ("navy", "white"), "card_crown": ("gold", "wine")}
TONICS = {"tonic_herb": ("leaf", False), "tonic_hearty": ("wine", False),
          "tonic_grand": ("coral", True), "ether_plus": ("navy", False), "ether_max": ("teal", True)}
PLANTS = ["wild_herb", "chestnut", "blackberry", "lemon", "rice", "seaweed", "onion", "garlic"]
MATERIALS = ["sea_salt", "wool", "glass", "brick"]
DECORATIONS = ["flower_pot", "statue", "birdbath", "planter", "garden_lantern", "wind_chime"]
DISHES = ["fish_chowder", "fish_pie", "herb_trout", "fried_perch", "lemon_sea_bass",
          "seaweed_wrap", "pumpkin_soup", "berry_tart"]
KEY_ITEMS = ["sealed_note", "crew_token", "torn_page"]


def add_goods_items(a):
    for kind in SNACKS:
        a.add("item_" + kind, snack(kind))
    a.add("item_porridge", bowl("sand", "violet"))
    for name, (drink, foam) in DRINKS.items():
        a.add("item_" + name, mug(drink, foam))
    for name, drink in GLASSES.items():
        a.add("item_" + name, glass_of(drink))
    for name, (c, s) in CARDS.items():
        a.add("item_" + name, card(c, s))
    for name, (liquid, big) in TONICS.items():
        a.add("item_" + name, bottle(liquid, big))
    for kind in PLANTS:
        a.add("item_" + kind, plant(kind))
    for kind in MATERIALS:
        a.add("item_" + kind, material(kind))
    for kind in DECORATIONS:
        a.add("item_build_" + kind, decoration(kind))
    for kind in DISHES:
        a.add("item_" + kind, dish(kind))
    for kind in KEY_ITEMS:
        a.add("item_" + kind, key_item(kind))
