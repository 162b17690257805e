"""Writes the world's maps after map 0 as Tiled 1.8 maps over the shared world tile set
(content/art/tiles.tsj), and the world file listing every map in map-id order. All maps
share one world space: each map's offsetX/offsetY place its bottom-left cell.

Usage: python3 tools/maps/make_world.py   (runs make_map0.py too; same bytes on every run)

Map ids (saved games store them; append only):
  0 Home (make_map0.py)   1 Route   2 Town   3 Farm   4 North fields
  5 Player's house (inside)   6 Town house (inside)   7 Forest path   8 Lake shore
  9 Ranger Post (inside)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
if ROOT not in sys.path:
    sys.path.insert(0, ROOT)

from tools.maps import make_map0  # noqa: E402

OUT = os.path.join(ROOT, "content", "maps")
TILESET = os.path.join(ROOT, "content", "art", "tiles.tsj")
TILE = 16
TILED_VERSION = "1.8.2"


def tile_ids():
    with open(TILESET, encoding="utf-8") as fh:
        sheet = json.load(fh)
    ids = {}
    for t in sheet["tiles"]:
        for p in t.get("properties", []):
            if p["name"] == "sprite":
                ids[p["value"]] = t["id"]
    return ids


IDS = tile_ids()


def prop(name, value):
    kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else "string"
    return {"name": name, "type": kind, "value": value}


class MapDraft:
    """A map in world cells (y up) at an offset; written in Tiled's rows (y down)."""

    def __init__(self, ox, oy, w, h):
        self.ox, self.oy, self.w, self.h = ox, oy, w, h
        self.layers = {n: {} for n in ("ground", "water", "grass", "walls", "objects", "above")}
        self.objects = []

    def put(self, layer, x, y, name):
        if not (self.ox <= x < self.ox + self.w and self.oy <= y < self.oy + self.h):
            raise ValueError("cell %d,%d is outside the map" % (x, y))
        cells = self.layers[layer]
        if name is None:
            cells.pop((x, y), None)
        else:
            cells[(x, y)] = IDS[name] + 1

    def fill(self, layer, x0, y0, x1, y1, name):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(layer, x, y, name)

    def border(self, name):
        x0, y0, x1, y1 = self.ox, self.oy, self.ox + self.w - 1, self.oy + self.h - 1
        self.fill("walls", x0, y0, x1, y0, name)
        self.fill("walls", x0, y1, x1, y1, name)
        self.fill("walls", x0, y0, x0, y1, name)
        self.fill("walls", x1, y0, x1, y1, name)

    def obj(self, name, kind, x, y, props=(), w=1, h=1):
        """w x h cells whose bottom-left cell is the world cell (x, y)."""
        self.objects.append({
            "height": h * TILE, "id": len(self.objects) + 1, "name": name,
            "properties": list(props), "rotation": 0, "type": kind, "visible": True,
            "width": w * TILE, "x": (x - self.ox) * TILE,
            "y": (self.oy + self.h - y - h) * TILE})

    def data(self, layer):
        cells = self.layers[layer]
        return [cells.get((self.ox + c, self.oy + self.h - 1 - r), 0)
                for r in range(self.h) for c in range(self.w)]

    def house(self, x, y, width, roof, door_x=None):
        """Walls on rows y and y+1, roof on y+2..y+4; door_x leaves a gap for a portal."""
        for row in (y, y + 1):
            self.put("walls", x, row, "wall_plank_left")
            self.fill("walls", x + 1, row, x + width - 2, row, "wall_plank_mid")
            self.put("walls", x + width - 1, row, "wall_plank_right")
        self.put("walls", x + 1, y + 1, "window")
        self.put("walls", x + width - 2, y + 1, "window")
        for row, part in ((y + 2, "bottom_"), (y + 3, ""), (y + 4, "top_")):
            mid = "roof_%s_%s" % (roof, part[:-1]) if part else "roof_%s_mid" % roof
            self.put("walls", x, row, "roof_%s_%sleft" % (roof, part))
            self.fill("walls", x + 1, row, x + width - 2, row, mid)
            self.put("walls", x + width - 1, row, "roof_%s_%sright" % (roof, part))
        if door_x is not None:
            self.put("walls", door_x, y, None)

    def to_json(self, props):
        layer_props = {
            "ground": {"sortingLayer": "Ground", "sortingOrder": 0},
            "water": {"sortingLayer": "Ground", "sortingOrder": 1, "physicsLayer": "Water",
                      "collider": True},
            "grass": {"sortingLayer": "Ground", "sortingOrder": 2, "physicsLayer": "Grass",
                      "collider": True, "trigger": True},
            "walls": {"sortingLayer": "Objects", "sortingOrder": 0,
                      "physicsLayer": "SolidObjects", "collider": True},
            "objects": {"sortingLayer": "Objects", "sortingOrder": 1},
            "above": {"sortingLayer": "Above", "sortingOrder": 0},
        }
        layers = []
        for i, name in enumerate(self.layers, start=1):
            layers.append({
                "data": self.data(name), "height": self.h, "id": i, "name": name, "opacity": 1,
                "properties": [prop(k, v) for k, v in sorted(layer_props[name].items())],
                "type": "tilelayer", "visible": True, "width": self.w, "x": 0, "y": 0})
        layers.append({"draworder": "topdown", "id": len(layers) + 1, "name": "things",
                       "objects": self.objects, "opacity": 1, "type": "objectgroup",
                       "visible": True, "x": 0, "y": 0})
        all_props = dict(props, offsetX=self.ox, offsetY=self.oy)
        return {
            "compressionlevel": -1, "height": self.h, "infinite": False, "layers": layers,
            "nextlayerid": len(layers) + 1, "nextobjectid": len(self.objects) + 1,
            "orientation": "orthogonal",
            "properties": [prop(k, v) for k, v in sorted(all_props.items())],
            "renderorder": "right-down", "tiledversion": TILED_VERSION, "tileheight": TILE,
            "tilesets": [{"firstgid": 1, "source": "../art/tiles.tsj"}],
            "tilewidth": TILE, "type": "map", "version": "1.8", "width": self.w}


def outdoor_props(music, maps_to_load, safe=False):
    return {"music": music, "isSafeMap": safe, "doesUseLighting": True, "isInside": False,
            "mapsToLoad": maps_to_load}


def ledge_row(m, name, x0, x1, y):
    """A row of ledges jumped down-screen: solid from every other side."""
    m.fill("walls", x0, y, x1, y, "ledge_down")
    m.obj(name, "Ledge", x0, y, [prop("xDir", 0), prop("yDir", -1)], w=x1 - x0 + 1)


def mud_patch(m, name, x0, y0, x1, y1):
    m.fill("ground", x0, y0, x1, y1, "mud")
    m.obj(name, "Mud", x0, y0, w=x1 - x0 + 1, h=y1 - y0 + 1)


def route_terrain(m):
    ledge_row(m, "RouteLedge", 88, 100, 27)


def farm_terrain(m):
    mud_patch(m, "FarmMud", 8, 70, 13, 74)


def north_fields_farmland(m):
    """A second field to dig, on the open ground east of the path."""
    m.fill("ground", 26, 100, 40, 106, "farmland")


def north_fields_terrain(m):
    ledge_row(m, "NorthLedge", 24, 40, 134)
    m.fill("water", 56, 97, 57, 142, "water_0")  # the river, the encounter table's "NorthRiver"


# Trainers by map: (trainer id in data/trainers.json, x, y). Facing and view come from there.
TRAINERS = {
    1: [("RouteWalkerOdie", 70, 11), ("RouteGardenerLisbet", 80, 17),
        ("RouteScoutBran", 88, 12), ("RouteAnglerPell", 104, 17)],
    7: [("ForestRangerIvo", 137, 48)],  # by the path, clear of the Ranger Post
    8: [("LakeFisherMaren", 96, 52)],
}


# Map monsters by map: (name, species, x, y, walking pattern "x,y;x,y").
MAP_MONSTERS = {
    1: [("RouteNibbun", "Nibbun", 84, 8, "1,0;-1,0"), ("RoutePebblot", "Pebblot", 103, 27,
                                                        "0,-1;0,1")],
    7: [("ForestAshwren", "Ashwren", 150, 46, "1,0;1,0;-1,0;-1,0"),
        ("ForestFungloom", "Fungloom", 122, 52, "0,1;0,-1")],
    8: [("LakeFlitfin", "Flitfin", 67, 46, "0,1;0,1;0,-1;0,-1")],
}


def add_map_monsters(m, map_id):
    for name, species, x, y, pattern in MAP_MONSTERS.get(map_id, ()):
        m.obj(name, "MapMonster", x, y, [prop("species", species), prop("pattern", pattern)])


def add_trainers(m, map_id):
    for trainer, x, y in TRAINERS.get(map_id, ()):
        m.obj(trainer, "Trainer", x, y, [prop("trainer", trainer)])


# Townspeople by map: (id in data/townspeople.json, x, y), each where its first schedule of
# the day starts; the schedule in force places it once the game is set up.
TOWNSPEOPLE = {
    2: [("TownStorekeeper", 150, 3), ("TownHealer", 127, 20), ("TownTeacher", 150, 3),
        ("TownCourier", 113, 14), ("TownAuntie", 150, 3), ("TownKid", 150, 3)],
    3: [("FarmHand", 24, 36), ("FarmNeighbour", 26, 70)],
    6: [("HouseKeeper", 222, 2)],
    7: [("ForestWarden", 133, 40), ("ForestForager", 120, 50)],
    8: [("LakeFisher", 100, 50), ("LakeKid", 96, 60)],
}


def add_townspeople(m, map_id):
    for npc, x, y in TOWNSPEOPLE.get(map_id, ()):
        m.obj(npc, "Townsperson", x, y, [prop("npc", npc)])


def route():
    m = MapDraft(64, 0, 48, 32)
    m.fill("ground", 64, 0, 111, 31, "grass")
    m.border("bush")
    m.fill("walls", 64, 13, 64, 15, None)
    m.fill("walls", 111, 13, 111, 15, None)
    m.fill("ground", 64, 14, 111, 14, "path")
    m.fill("grass", 70, 17, 76, 22, "long_grass_0")
    m.fill("grass", 90, 6, 98, 11, "long_grass_0")
    m.fill("water", 80, 20, 86, 26, "water_0")
    m.fill("ground", 79, 19, 87, 19, "sand")
    for x, y in ((68, 26), (102, 24), (95, 18)):
        m.put("objects", x, y, "rock")
    m.obj("RouteSign", "MapSign", 66, 15, [prop("text", "East: the town. Mind the long grass.")])
    m.obj("RouteFromHome", "MapLoader", 64, 13, [prop("map", 1)], h=3)
    m.obj("RouteFromTown", "MapLoader", 111, 13, [prop("map", 1)], h=3)
    m.obj("RoutePotion", "Pickup", 100, 21, [prop("item", "p0"), prop("saveIndex", 0)])
    m.obj("RouteBerries", "Pickup", 68, 8, [prop("item", "f7"), prop("saveIndex", 1)])
    m.obj("RouteCard", "Pickup", 88, 4, [prop("item", "m4"), prop("saveIndex", 2)])
    route_terrain(m)
    add_trainers(m, 1)
    add_map_monsters(m, 1)
    return m, outdoor_props("music_route", "0,2")


def town():
    m = MapDraft(112, 0, 48, 32)
    m.fill("ground", 112, 0, 159, 31, "grass")
    m.border("bush")
    m.fill("walls", 112, 13, 112, 15, None)
    m.fill("ground", 112, 14, 159, 14, "path")
    m.fill("ground", 128, 8, 144, 20, "paving")  # the square, paved edge to edge
    # Healer's building (doors open 8:00 to 20:00), shop front (locked), town house.
    m.house(124, 21, 7, "blue", door_x=127)
    m.house(138, 21, 6, "green", door_x=140)
    m.house(148, 4, 6, "brown", door_x=150)
    m.obj("HealerDoor", "Door", 127, 21, [prop("openHours", "8:00-20:00")])
    m.obj("HealerSign", "MapSign", 129, 20, [prop("text", "Healer. Open from 8:00 to 20:00.")])
    m.obj("ShopDoor", "Door", 140, 21, [prop("isLocked", True), prop("sprites", "door_shop")])
    m.obj("ShopSign", "MapSign", 142, 20, [prop("text", "Shop. Closed for stock-taking.")])
    m.obj("TownHouseDoor", "Portal", 150, 4,
          [prop("destination", "TownHouseInsideDoor"), prop("door", "door"),
           prop("mapToLoad", 6), prop("spawnDir", "Down")])
    m.obj("TownFromRoute", "MapLoader", 112, 13, [prop("map", 2)], h=3)
    for i, (x, y) in enumerate(((130, 12), (142, 12), (136, 18))):
        m.obj("TownLamp%d" % i, "Lamp", x, y, [prop("radius", 3)])
    open_town_north(m)
    add_townspeople(m, 2)
    open_general_store(m)
    open_healing_hall(m)
    ranger_post_town_sign(m)
    return m, outdoor_props("music_town_day", "1,7", safe=True)


def open_town_north(m):
    """The gap in the town's north hedge that leads up the forest path."""
    m.fill("walls", 134, 31, 136, 31, None)
    m.fill("ground", 135, 20, 135, 31, "path")
    m.obj("TownFromForest", "MapLoader", 134, 31, [prop("map", 2)], w=3)


def crown_trees(m):
    """Every trunk of the map gets its crown on the "above" layer: the player walks behind it."""
    trunk = IDS["tree_trunk"] + 1
    pieces = (("bl", -1, 1), ("b", 0, 1), ("br", 1, 1), ("tl", -1, 2), ("t", 0, 2), ("tr", 1, 2))
    for (x, y), cell in sorted(m.layers["walls"].items()):
        if cell != trunk:
            continue
        for name, dx, dy in pieces:
            cx, cy = x + dx, y + dy
            if m.ox <= cx < m.ox + m.w and m.oy <= cy < m.oy + m.h:
                m.put("above", cx, cy, "tree_top_" + name)


def open_general_store(m):
    """The shop front becomes the General Store's door, open from 8:00 to 19:00."""
    m.objects = [o for o in m.objects if o["name"] not in ("ShopDoor", "ShopSign")]
    m.obj("StoreDoor", "Portal", 140, 21,
          [prop("destination", "StoreInsideDoor"), prop("door", "door_shop"),
           prop("mapToLoad", 9), prop("spawnDir", "Down"), prop("openHours", "8:00-19:00"),
           prop("noAccessText", "The General Store is open from 8:00 to 19:00.")])
    m.obj("ShopSign", "MapSign", 142, 20,
          [prop("text", "General Store. Open from 8:00 to 19:00.")])


def open_healing_hall(m):
    """The healer's door leads into the Healing Hall, open from 8:00 to 20:00."""
    m.objects = [o for o in m.objects if o["name"] != "HealerDoor"]
    m.obj("HealerDoor", "Portal", 127, 21,
          [prop("destination", "HallInsideDoor"), prop("door", "door"), prop("mapToLoad", 10),
           prop("spawnDir", "Down"), prop("openHours", "8:00-20:00"),
           prop("noAccessText", "The Healing Hall is open from 8:00 to 20:00.")])


def forest_path():
    """North of the town: a path through the trees, west to the lake shore."""
    m = MapDraft(112, 32, 48, 32)
    m.fill("ground", 112, 32, 159, 63, "grass")
    m.border("bush")
    m.fill("walls", 134, 32, 136, 32, None)
    m.fill("walls", 112, 49, 112, 51, None)
    m.fill("ground", 135, 32, 135, 50, "path")
    m.fill("ground", 112, 50, 135, 50, "path")
    m.fill("grass", 118, 36, 128, 42, "long_grass_0")
    m.fill("grass", 140, 52, 150, 58, "long_grass_0")
    for x, y in ((116, 45), (120, 56), (126, 46), (131, 58), (140, 38), (146, 44), (152, 36),
                 (154, 48), (156, 60), (124, 60), (116, 34), (144, 61), (130, 36)):
        m.put("walls", x, y, "tree_trunk")
    crown_trees(m)
    for x, y in ((121, 47), (142, 47), (150, 40)):
        m.put("objects", x, y, "stump")
    m.obj("ForestFromTown", "MapLoader", 134, 32, [prop("map", 7)], w=3)
    m.obj("ForestFromLake", "MapLoader", 112, 49, [prop("map", 7)], h=3)
    m.obj("ForestSign", "MapSign", 133, 34,
          [prop("text", "Forest path. South: the town. West: the lake.")])
    add_trainers(m, 7)
    add_map_monsters(m, 7)
    add_townspeople(m, 7)
    ranger_post_front(m)
    return m, outdoor_props("music_route", "2,8")


def lake_shore():
    """West of the forest: a lake in a ring of sand, reeds of long grass to the north-east."""
    m = MapDraft(64, 32, 48, 32)
    m.fill("ground", 64, 32, 111, 63, "grass")
    m.border("bush")
    m.fill("walls", 111, 49, 111, 51, None)
    m.fill("ground", 71, 35, 93, 57, "sand")
    m.fill("water", 72, 36, 92, 56, "water_0")
    m.fill("ground", 94, 50, 111, 50, "path")
    m.fill("grass", 96, 36, 104, 44, "long_grass_0")
    for x, y in ((68, 40), (68, 54), (100, 58), (107, 38)):
        m.put("objects", x, y, "rock")
    m.obj("LakeFromForest", "MapLoader", 111, 49, [prop("map", 8)], h=3)
    m.obj("LakeSign", "MapSign", 108, 51, [prop("text", "Lake shore. Mind the reeds.")])
    add_bait_machine(m)
    lake_to_coast(m)
    add_trainers(m, 8)
    add_map_monsters(m, 8)
    add_townspeople(m, 8)
    return m, outdoor_props("music_route", "7," + str(COAST_MAP))


def add_bait_machine(m):
    """A machine of bait on the shore, north of the path in."""
    m.obj("BaitMachine", "VendingMachine", 97, 52,
          [prop("goods", "m0,m1,m2,m3"), prop("farewell", "Tight lines!")])


def farm():
    m = MapDraft(0, 32, 64, 64)
    m.fill("ground", 0, 32, 63, 95, "grass")
    m.border("bush")
    m.fill("walls", 20, 32, 22, 32, None)
    m.fill("walls", 18, 95, 22, 95, None)
    m.fill("ground", 21, 32, 21, 95, "path")
    m.fill("ground", 28, 40, 50, 60, "farmland")
    m.obj("FarmFromHome", "MapLoader", 20, 32, [prop("map", 3)], w=3)
    m.obj("FarmFromNorth", "MapLoader", 18, 95, [prop("map", 3)], w=5)
    m.obj("FarmSign", "MapSign", 23, 34, [prop("text", "The farm. North: the fields.")])
    add_shipping_chest(m)
    farm_terrain(m)
    add_townspeople(m, 3)
    return m, outdoor_props("music_farm", "0,4", safe=True)


def add_shipping_chest(m):
    """Beside the path into the fields: what goes in is sold at 19:30."""
    m.obj("ShippingChest", "ShippingChest", 24, 38)


def add_camp_fire(m):
    """A camp fire beside the fields' path: cook in the open."""
    m.obj("NorthCampFire", "FirePit", 25, 126)


def north_fields():
    m = MapDraft(0, 96, 64, 48)
    m.fill("ground", 0, 96, 63, 143, "grass")
    m.border("bush")
    m.fill("walls", 18, 96, 22, 96, None)
    m.fill("ground", 18, 96, 22, 130, "path")
    m.fill("grass", 30, 110, 40, 118, "long_grass_0")
    m.fill("water", 44, 120, 52, 128, "water_0")
    m.obj("NorthFromFarm", "MapLoader", 18, 96, [prop("map", 4)], w=5)
    m.obj("NorthSign", "MapSign", 21, 131, [prop("text", "The north fields.")])
    m.obj("NorthStart", "Spawn", 19, 129)
    add_camp_fire(m)
    north_fields_terrain(m)
    north_fields_farmland(m)
    return m, outdoor_props("music_route", "3")


def interior(ox, oy, w, h, door_x, door_name, dest, back_map, floor):
    m = MapDraft(ox, oy, w, h)
    m.fill("ground", ox, oy, ox + w - 1, oy + h - 1, floor)
    m.fill("walls", ox, oy + h - 2, ox + w - 1, oy + h - 1, "wall_inside")
    m.fill("walls", ox, oy, ox, oy + h - 1, "wall_inside")
    m.fill("walls", ox + w - 1, oy, ox + w - 1, oy + h - 1, "wall_inside")
    m.fill("walls", ox, oy, ox + w - 1, oy, "wall_inside_bottom")
    m.put("walls", door_x, oy, None)
    # The exit: stepping down onto the doormat walks back out.
    m.obj(door_name, "Portal", door_x, oy,
          [prop("destination", dest), prop("mapToLoad", back_map), prop("spawnDir", "Up"),
           prop("sound", "door_close")])
    props = {"music": "music_farm", "isSafeMap": True, "doesUseLighting": False,
             "isInside": True, "mapsToLoad": ""}
    return m, props


def player_house():
    m, props = interior(200, 0, 10, 8, 204, "HomeInsideDoor", "HomeDoor", 0, "floor_wood")
    m.obj("Bed", "Bed", 201, 4)
    m.obj("HomeChair", "Chair", 207, 5, [prop("isHorizontal", True)])
    m.obj("HomeLamp", "Lamp", 204, 4, [prop("radius", 2)])
    # Clear of the storage chest the new game puts at (203, 5): it is used from below.
    m.obj("HomeCloudTerminal", "ZephletPC", 205, 6)
    add_kitchen_top(m)
    return m, props


def add_kitchen_top(m):
    """A stove against the house's back wall: the cooking menu."""
    m.obj("HomeKitchen", "KitchenTop", 206, 6)


RANGER_POST = 11
STARTERS = ("Tindle", "Drizzop", "Sproutle")


def ranger_post_front(m):
    """The Ranger Post on the forest path, its door a step east of the path."""
    m.house(137, 42, 6, "green", door_x=139)
    m.fill("ground", 136, 41, 139, 41, "path")
    m.obj("RangerPostDoor", "Portal", 139, 42,
          [prop("destination", "RangerPostInsideDoor"), prop("door", "door"),
           prop("mapToLoad", RANGER_POST), prop("spawnDir", "Down")])
    m.obj("RangerPostSign", "MapSign", 141, 41,
          [prop("text", "Ranger Post. Choose your first Zephlet inside.")])


def ranger_post_town_sign(m):
    m.obj("TownNorthSign", "MapSign", 137, 29,
          [prop("text", "North: the Ranger Post, for your first Zephlet.")])


def ranger_post():
    """Three starter traps behind the counter; one of them leaves with the player."""
    m, props = interior(272, 0, 12, 9, 277, "RangerPostInsideDoor", "RangerPostDoor", 7,
                        "floor_stone")
    for i, species in enumerate(STARTERS):
        m.obj("StarterTrap%d" % i, "FirstMonster", 275 + 2 * i, 5,
              [prop("species", species), prop("saveIndex", i)])
    m.obj("RangerPostNote", "MapSign", 274, 3,
          [prop("text", "Look at each Zephlet, then choose one to keep.")])
    m.obj("RangerPostLamp", "Lamp", 280, 3, [prop("radius", 2)])
    add_crew_trigger(m)
    return m, props


def add_crew_trigger(m):
    """The row before the traps: on the way out after the choice, the crew bursts in."""
    m.obj("CrewTrigger", "Cutscene", 273, 3,
          [prop("cutscene", "CrewRunsOff"), prop("index", 0)], w=10)


# Notice boards, each giving one quest of content/data/quests.json: map id, cell, quest.
QUEST_BOARDS = (
    (2, 133, 16, "Firewood for the Stove"),
    (2, 139, 16, "The Lost Letter"),
    (7, 137, 36, "Herbs for the Healer"),
    (8, 106, 52, "Bait for the Lake"),
    (3, 25, 34, "Harvest Help"),
    (4, 24, 131, "Berry Basket"),
)


def add_quest_boards(m, map_id):
    for i, (board_map, x, y, quest) in enumerate(QUEST_BOARDS):
        if board_map == map_id:
            m.obj("QuestBoard%d" % i, "QuestBoard", x, y, [prop("quest", quest)])


def town_house():
    m, props = interior(220, 0, 12, 9, 225, "TownHouseInsideDoor", "TownHouseDoor", 2,
                        "floor_carpet")
    m.fill("walls", 228, 1, 228, 6, "wall_inside")
    m.put("walls", 228, 3, None)
    m.obj("BedroomDoor", "Door", 228, 3, [prop("doesAutoClose", False)])
    m.obj("TownHouseChair", "Chair", 223, 3, [prop("isHorizontal", False), prop("isLeft", True)])
    m.obj("TownHouseSign", "MapSign", 222, 5,
          [prop("text", "A note: back in the evening. Help yourself to a chair.")])
    add_townspeople(m, 6)
    return m, props


# Seeds by price, the cheapest first; each crop ships for more than its seed costs.
STORE_GOODS = "s5,s0,s1,s2,s3,s9,s4,s7,s6,s8"
# After the seeds: cards, the cook's staples, and snacks for the road.
STORE_GOODS += ",m4,m11,m5,m12,m6,f23,f22,l14,l15,l13,l16,l17,a17,f10,f12,f19,f16"
# The copper tier of every tool; the better tiers are rewards.
STORE_GOODS += ",t6,t7,t8,t9,t10,t11"
# Farm goods, foraged goods and the builder's materials; the best cards last.
STORE_GOODS += ",f20,f21,f11,f15,l10,l11,l12,a18,a19,a20,m13,m14"


def general_store():
    m, props = interior(240, 0, 12, 9, 245, "StoreInsideDoor", "StoreDoor", 2, "floor_tile")
    m.obj("StoreCounter", "ShopCounter", 245, 5,
          [prop("openHours", "8:00-19:00"), prop("goods", STORE_GOODS),
           prop("name", "General Store"), prop("figure", "trainer_gardener_walk_down_0"),
           prop("farewell", "Come back soon!")])
    m.obj("StoreLamp", "Lamp", 242, 5, [prop("radius", 2)])
    props["music"] = "music_town_day"
    return m, props


def healing_hall():
    m, props = interior(260, 0, 12, 9, 265, "HallInsideDoor", "HealerDoor", 2, "floor_stone")
    m.obj("HallHealStation", "HealStation", 265, 6)
    m.obj("HallVending", "VendingMachine", 262, 6,
          [prop("goods", "p0,p15,p1,p16,p17,p6,p7,p8,p9,p10,p11,p18,p19,f9,f8,f17"),
           prop("farewell", "Stay healthy!")])
    m.obj("HallKitchen", "KitchenTop", 269, 6, [prop("sprite", "kitchen_top")])
    m.obj("HallLamp", "Lamp", 268, 4, [prop("radius", 2)])
    props["music"] = "music_town_day"
    return m, props


# Things picked by hand that grow back (ids of content/data/farm.json's "forage"), and trees
# a monster knowing Cut clears: map id -> (name, kind, forage id or None, x, y).
FORAGE = {
    1: [("RouteBerryBush", "ForageObject", 0, 66, 4), ("RouteMushroom", "ForageObject", 1, 105, 28),
        ("RouteAppleTree", "ForageObject", 2, 75, 28)],
    2: [("TownBerryBush", "ForageObject", 0, 115, 27), ("TownAppleTree", "ForageObject", 2, 156, 25)],
    4: [("NorthBlueberries", "ForageObject", 3, 10, 100), ("NorthMushroom", "ForageObject", 1, 55, 138),
        ("NorthAppleTree", "ForageObject", 2, 8, 135)],
    7: [("ForestMushroom", "ForageObject", 1, 150, 40), ("ForestBerryBush", "ForageObject", 0, 120, 58),
        ("ForestAppleTree", "ForageObject", 2, 155, 58), ("ForestSapling", "CuttableTree", None, 140, 55)],
    8: [("LakeBerryBush", "ForageObject", 0, 66, 60), ("LakeMushroom", "ForageObject", 1, 108, 34)],
}


def add_forage(m, map_id):
    """Saved by place: their indexes follow the map's other saved objects."""
    saved = sum(1 for o in m.objects if any(p["name"] == "saveIndex" for p in o["properties"]))
    for i, (name, kind, forage, x, y) in enumerate(FORAGE.get(map_id, ())):
        props = [prop("forage", forage)] if forage is not None else []
        m.obj(name, kind, x, y, props + [prop("saveIndex", saved + i)])


# The coast north of the lake shore: its id is the next free one.
COAST_MAP = 12
FORAGE[COAST_MAP] = [("CoastBerryBush", "ForageObject", 0, 100, 68),
                     ("CoastMushroom", "ForageObject", 1, 106, 70)]


def lake_to_coast(m):
    """A gap in the lake shore's north hedge, up the path to the coast."""
    m.fill("walls", 86, 63, 88, 63, None)
    m.fill("ground", 86, 58, 88, 63, "path")
    m.obj("LakeFromCoast", "MapLoader", 86, 63, [prop("map", 8)], w=3)


def coast():
    """North of the lake shore: a beach and the open sea along the north edge."""
    m = MapDraft(64, 64, 48, 32)
    m.fill("ground", 64, 64, 111, 95, "grass")
    m.border("bush")
    m.fill("walls", 86, 64, 88, 64, None)
    m.fill("ground", 86, 64, 88, 76, "path")
    m.fill("ground", 65, 77, 110, 81, "sand")
    m.fill("water", 65, 82, 110, 94, "water_0")
    m.fill("grass", 70, 68, 78, 74, "long_grass_0")
    for x, y in ((96, 70), (104, 74)):
        m.put("objects", x, y, "rock")
    m.obj("CoastFromLake", "MapLoader", 86, 64, [prop("map", COAST_MAP)], w=3)
    m.obj("CoastSign", "MapSign", 89, 76, [prop("text", "The coast. South: the lake.")])
    add_coast_stall(m)
    return m, outdoor_props("music_route", "8")


# The main story's people by map: the crew's trainers who hold the stolen traps, and the
# coast's townspeople (trainer id or townsperson id, x, y).
STORY_TRAINERS = {
    7: [("CrewScoutWren", 124, 49)],
    4: [("CrewRookSable", 24, 112)],
    COAST_MAP: [("CrewLeaderMorrow", 95, 79)],
}
STORY_TOWNSPEOPLE = {
    COAST_MAP: [("CoastGardener", 80, 72), ("CoastKeeper", 100, 79)],
}


def add_story_people(m, map_id):
    for trainer, x, y in STORY_TRAINERS.get(map_id, ()):
        m.obj(trainer, "Trainer", x, y, [prop("trainer", trainer)])
    for npc, x, y in STORY_TOWNSPEOPLE.get(map_id, ()):
        m.obj(npc, "Townsperson", x, y, [prop("npc", npc)])


def add_coast_stall(m):
    """A food stall on the sand west of the path: the coast's fish dishes and warm drinks."""
    m.obj("CoastStall", "VendingMachine", 83, 78,
          [prop("goods", "c11,c13,c8,c9,c10,c12,c14,c15,f13,f14,f18"),
           prop("farewell", "Fresh from the sea!")])


MAPS = [
    (1, "Route", "map1.tmj", route),
    (2, "Town", "map2.tmj", town),
    (3, "Farm", "map3.tmj", farm),
    (4, "NorthFields", "map4.tmj", north_fields),
    (5, "PlayerHouse", "map5.tmj", player_house),
    (6, "TownHouse", "map6.tmj", town_house),
    (7, "ForestPath", "map7.tmj", forest_path),
    (8, "LakeShore", "map8.tmj", lake_shore),
    (9, "GeneralStore", "map9.tmj", general_store),
    (10, "HealingHall", "map10.tmj", healing_hall),
    (RANGER_POST, "RangerPost", "map%d.tmj" % RANGER_POST, ranger_post),
    (COAST_MAP, "Coast", "map%d.tmj" % COAST_MAP, coast),
]


# Each area's own music (its night layer is listed in content/data/sounds.json); the player's
# house keeps the farm's tune, played lower indoors.
AREA_MUSIC = {4: "music_fields", 6: "music_interior", 7: "music_forest", 8: "music_lake",
              9: "music_interior", 10: "music_interior", 11: "music_interior",
              COAST_MAP: "music_coast"}


def world_json():
    maps = [{"id": 0, "name": "Home", "file": "map0.tmj"}]
    maps += [{"id": i, "name": name, "file": f} for i, name, f, _ in MAPS]
    return {"maps": maps}


def main(out=OUT):
    make_map0.main(out)
    for map_id, _, f, make in MAPS:
        draft, props = make()
        props["music"] = AREA_MUSIC.get(map_id, props["music"])
        add_forage(draft, map_id)
        add_quest_boards(draft, map_id)
        add_story_people(draft, map_id)
        make_map0.write_json(os.path.join(out, f), draft.to_json(props))
    make_map0.write_json(os.path.join(out, "world.json"), world_json())


if __name__ == "__main__":
    main()
