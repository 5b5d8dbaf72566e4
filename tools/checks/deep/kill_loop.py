"""kill_loop.py PROGRAMS: kills a game that saves or buys all the time, kills it inside each flow that grants or
spends, and kills it while it sends the analytics that it stored offline. The next start has all that was completed,
and of each flow its start or its end, whole; and every stored event reaches the backend."""
import collections
import contextlib
import functools
import gzip
import http.server
import json
import os
import random
import re
import socket
import struct
import threading
import time

from harness import ROOT, Failure, Game, backend, count, require, run_cases, write, write_save
from kill_flows import DAY_TICKS, RUN_OWNED, Flow, check_flow, find, scroll_to
from screenshots import TODAYS_MISSIONS, LAST_SEEN, LATE_LOSS, filled_board, in_run, run_tokens, turrets, veteran

KILLS_PER_FOLDER = 50
SAVE = ["resume", "frames 1", "pause"]
# Without a pause, so that only the purchase itself can have saved.
PURCHASE = ["tap Gems50", "frames 2"]


def scroll_to_gem_pack(game):
    game.send("wait 4", "tap ShopTab", "wait 1")
    for _ in range(20):
        if any(control["path"].endswith("/Gems50") for control in game.send("screen")["controls"]):
            return
        game.send("drag 0.5,0.6 0.5,0.45", "wait 2")
    raise Failure("the shop shows no gem pack")


def repeat_until_killed(game, commands, completed):
    """Returns the progression after the last round that is known to be complete."""
    while all(game.ask(command) for command in commands) and (state := game.ask("state")):
        completed = state["save"]["progression"]
    return completed


def kill_repeatedly(seed, kills, folder):
    chance = random.Random(seed)
    write_save(folder, "<gems>77</gems>")
    completed = {"playtime": 0, "gems": 77}
    unfinished = set()
    for kill in range(kills + 1):
        with Game(folder, "--seed", kill, patience=60) as game:
            loaded = game.progression()
            require(loaded["playtime"] >= completed["playtime"], f"start {kill} has the last completed save")
            require(loaded["gems"] >= completed["gems"], f"start {kill} has every completed purchase")
            if kill < kills:
                buys = kill % 3 == 0
                if buys:
                    scroll_to_gem_pack(game)
                elif chance.random() < 0.7:
                    game.send("wait 3")
                threading.Timer(chance.uniform(0, 0.15), game.process.kill).start()
                completed = repeat_until_killed(game, PURCHASE if buys else SAVE, loaded)
                if buys:
                    completed["playtime"] = loaded["playtime"]
                require(game.process.wait() == -9, "the game runs until it is killed")
        require("Load Save Failed" not in game.log, f"start {kill} finds Save.s whole")
        unfinished |= {(file, file.stat().st_mtime_ns) for file in (folder / "data").rglob("*.tmp")}
    purchases = (completed["gems"] - 77) // 50
    require(completed["playtime"] > 0 and purchases > 0, "anything was saved and bought")
    return f"{kills} kills, {purchases} purchases, {len(unfinished)} files left half written"


def kill_starts_from_the_backup(kills, folder):
    """A save and preferences cut short beside a whole backup of each, and each start killed at a random moment, often
    before its first commit: every start finds the backup's save, none begins a new game or makes the player's ids
    anew, and the cut save is kept once."""
    chance = random.Random(kills)
    write_save(folder, "<gems>77</gems>")
    for _ in range(2):
        # The second start reads the preferences whole, and copies them.
        with Game(folder) as game:
            game.send("wait 5")
            game.quit()
    save, preferences = folder / "data/Save.s", folder / "data/preferences.json"
    whole, stored = save.read_bytes(), preferences.read_bytes()
    ids = {key: value for key, value in json.loads(stored).items() if key.endswith("_id") or key.endswith(".adid")}
    require(len(ids) >= 3, f"the preferences hold the player's ids: {', '.join(ids)}")
    cuts = 0
    for kill in range(kills + 1):
        # A commit that a kill cut short puts its files back at the next start, before anything reads them: a cut
        # beside its journal would never be read.
        if kill % 5 == 0 and not (folder / "data/pending-commit").exists():
            # Replaced, not written in place, which would change the kept one too while they are one file.
            for file, bytes_ in ((save, whole), (preferences, stored)):
                file.with_suffix(".cut").write_bytes(bytes_[:len(bytes_) // 2])
                os.replace(file.with_suffix(".cut"), file)
            cuts += 1
        with Game(folder, "--seed", kill, patience=60) as game:
            require(game.progression()["gems"] == 77, f"start {kill} has the backup's save")
            if kill < kills:
                threading.Timer(chance.uniform(0, 0.3), game.process.kill).start()
                repeat_until_killed(game, ["frames 1"], None)
                require(game.process.wait() == -9, "the game runs until it is killed")
        try:
            kept = json.loads(preferences.read_bytes())
        except ValueError:
            kept = None  # Still the cut file, which the next start reads again.
        if kept is not None:
            require({key: kept.get(key) for key in ids} == ids, f"start {kill} keeps the player's ids")
    kept = len(list((folder / "data").glob("Save.s.unreadable-*")))
    require(kept == cuts, f"each cut save is kept once: {cuts} were cut, and {kept} are kept")
    return f"{kills} kills, {cuts} saves and preferences cut short, every start had the backup's save and the ids"


def stored_event_ids(folder):
    ids = set()
    for file in (folder / "data").rglob("FailedRequests/*.json"):
        try:
            text = file.read_text(errors="replace")
        except FileNotFoundError:
            continue  # Sent and removed by the game since the folder was listed.
        for line in text.splitlines():
            with contextlib.suppress(ValueError, KeyError, TypeError):
                ids.update(event["id"] for event in json.loads(line)["events"])
    return ids


def received_event_ids(folder):
    """Each event id that the backend received, with how often."""
    ids = collections.Counter()
    for file in (folder / "uploads").glob("analytics.jsonl*"):
        for line in file.read_text().splitlines():
            ids.update(event["id"] for event in json.loads(line)["events"])
    return ids


def kill_once_sending(game, uploads, delay):
    """Kills the game `delay` seconds after the backend has begun to receive its analytics, or after 20 seconds.
    Gives an event that is set when the backend received anything before the kill."""
    sending = threading.Event()

    def size():
        return uploads.stat().st_size if uploads.exists() else 0

    def watch():
        before = size()
        deadline = time.monotonic() + 20
        while size() == before and time.monotonic() < deadline:
            time.sleep(0.002)
        if size() != before:
            sending.set()
        time.sleep(delay)
        game.process.kill()

    threading.Thread(target=watch, daemon=True).start()
    return sending


def kill_while_sending(seed, kills, folder):
    """A player plays offline and stores requests; then each online start is killed at a random instant of real time
    while they are being sent, and a last one is left to send them all. Every stored event arrives."""
    chance = random.Random(seed)
    write_save(folder)
    uploads = folder / "uploads/analytics.jsonl"
    with backend(folder, {"groups": {}}) as device:
        with Game(folder, "--seed", seed, device=device) as game:
            game.send("online off", f"autoplay {count('OFFLINE_SECONDS', 900)}")
            game.quit()
        stored = stored_event_ids(folder)
        require(stored, "the offline play stored requests")
        killed_sending = 0
        for _ in range(kills):
            if not stored_event_ids(folder) & stored:
                break
            with Game(folder, "--realtime", "--seed", seed, device=device, patience=60) as game:
                sending = kill_once_sending(game, uploads, chance.uniform(0, 0.1))
                while game.ask("frames 1"):
                    pass
                require(game.process.wait() == -9, "the game runs until it is killed")
            killed_sending += sending.is_set()
        with Game(folder, "--realtime", "--seed", seed, device=device, patience=60) as game:
            deadline = time.monotonic() + 60
            while stored_event_ids(folder) & stored and time.monotonic() < deadline:
                game.send("wait 0.5")
            game.quit()
        received = received_event_ids(folder)
    require(killed_sending, "a start was killed while it sent stored events")
    lost = stored - received.keys()
    require(not lost, f"every stored event arrives: {len(lost)} of {len(stored)} were lost in {killed_sending} kills")
    twice = sum(received[id] > 1 for id in stored)
    return f"{killed_sending} kills while {len(stored)} stored events were sent, none lost, {twice} sent more than once"


TRACKED = re.compile(r"Tracking: \S+ (\S+) from source: primary$", re.MULTILINE)


def trace_tracking(folder):
    """Assets that make the game log each event that it tracks, with its id."""
    catalog = json.loads((ROOT / "data/Pelko/Configuration/Catalog.json").read_text())
    catalog["sdk-logger"]["LogFilter"] = {"CategorySpecificFilters": {
        "Pelko.Sdk": 14, "PelkoGames": 14, "Pelko.Sdk.Analytics.PelkoAnalytics.EventsSink": "Everything"}}
    write(folder / "assets/Pelko/Configuration/Catalog.json", json.dumps(catalog))


def stored_files_are_whole(folder):
    """Every stored file holds whole lines, and none is empty. Gives how many there are."""
    files = list((folder / "data").rglob("FailedRequests/*.json"))
    for file in files:
        text = file.read_text(errors="replace")
        require(text.endswith("\n"), f"{file.name} is not empty and ends with a whole line")
        for line in text.splitlines():
            try:
                json.loads(line)
            except ValueError:
                raise Failure(f"{file.name} holds a cut line: {line[-60:]}") from None
    return len(files)


def deliver_stored(folder, device):
    """A launch against a healthy backend that stays until nothing is stored. Gives the ids it has received."""
    with Game(folder, "--realtime", device=device, patience=90) as game:
        game.send("wait 5")
        deadline = time.monotonic() + 60
        early = folder / "data/Pelko/PelkoAnalytics/early_events.json"
        while (stored_event_ids(folder) or early.exists()) and time.monotonic() < deadline:
            game.send("wait 0.5")
        # The open batch closes within its lifespan.
        game.send("wait 4")
        game.quit()
    return received_event_ids(folder)


def lose_nothing_tracked(tracked, received, what):
    require(tracked, f"events were tracked {what}")
    lost = tracked - received.keys()
    require(not lost, f"every event tracked {what} arrives: {len(lost)} of {len(tracked)} were lost")
    return f"{len(tracked)} events tracked {what}, none lost, {sum(received[id] > 1 for id in tracked)} arrived twice"


def kill_after_a_pause(fault, started, folder):
    """A player plays on the real clock while the backend fails or stays silent, until the SDK has started and ten
    seconds more, or, with `started` false and a silent backend, ten seconds before it has; the app goes to the
    background and is killed four seconds later. Everything tracked reaches a healthy backend at the next start."""
    write_save(folder)
    trace_tracking(folder)
    early = folder / "data/Pelko/PelkoAnalytics/early_events.json"
    with backend(folder, {"groups": {}, "fault": fault}) as device:
        with Game(folder, "--realtime", device=device, patience=60) as game:
            # A silent live-ops server holds the start of the SDK until its request gives up.
            game.send(*["autoplay 30 until sdkInitialized == true"][:started], "autoplay 10",
                      f"expect sdkInitialized == {str(started).lower()}", "pause")
            time.sleep(4)
            game.process.kill()
            require(game.process.wait() == -9, "the game runs until it is killed")
        tracked = set(TRACKED.findall(game.log))
        require(started or early.exists(), "the pause stored the events tracked before the start")
        write(folder / "settings.json", json.dumps({"groups": {}}))
        received = deliver_stored(folder, device)
    when = "" if started else " the start,"
    return lose_nothing_tracked(tracked, received, f"before{when} a pause and a kill with a {fault} backend")


def disk_spell(fault, after, seconds, room, folder):
    """A player plays offline while the data folder is full or read-only for a while, goes to the background and is
    killed. The stored files hold whole lines, and everything tracked reaches the backend at the next start."""
    write_save(folder)
    trace_tracking(folder)
    spell = {"fault": fault, "after": after, "for": seconds, "room": room}
    with backend(folder, {"groups": {}}) as device:
        with Game(folder, device=device | {"online": False, "disk": spell}) as game:
            game.send(f"autoplay {after + seconds + 15}", "pause")
            game.process.kill()
            game.process.wait()
        tracked = set(TRACKED.findall(game.log))
        require("Exception while writing request to disk" in game.log, f"the {fault} disk refused a stored request")
        files = stored_files_are_whole(folder)
        received = deliver_stored(folder, device)
    return f"{files} whole files, " + lose_nothing_tracked(tracked, received, f"around {seconds} s of a {fault} disk")


class FaultyAnalytics:
    """A loopback analytics server that answers 500, 503 or a reset a second after each request, as a server that
    struggles does, or nothing, while `fault` is set, and otherwise takes each batch at once, as the local backend
    does, into folder/uploads/analytics.jsonl."""

    def __init__(self, folder, fault):
        self.fault = fault
        self.uploads = folder / "uploads/analytics.jsonl"
        self.uploads.parent.mkdir(parents=True, exist_ok=True)
        self.lock = threading.Lock()
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *_):
                pass

            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                fault = owner.fault
                if fault == "silent":
                    time.sleep(60)
                    return
                if fault:
                    time.sleep(1)
                if fault == "reset":
                    self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    self.close_connection = True
                    return
                status = int(fault) if fault else 200
                if status == 200:
                    if self.headers.get("Content-Encoding") == "gzip":
                        body = gzip.decompress(body)
                    with owner.lock, open(owner.uploads, "a") as uploads:
                        uploads.write(json.dumps(json.loads(body)) + "\n")
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", "2")
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(b"{}")
                self.close_connection = True

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        # A kill ends the connections that wait for an answer.
        self.server.handle_error = lambda *_: None
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def tracked_in_order(log):
    return TRACKED.findall(log)


def play_until_killed(folder, device, seconds):
    """A launch on the real clock that plays and is killed by a SIGKILL after `seconds`, with no pause before it.
    Gives the ids that its log says were tracked, in their order."""
    with Game(folder, "--realtime", device=device, patience=90) as game:
        threading.Timer(seconds, game.process.kill).start()
        while game.ask("autoplay 0.5"):
            pass
        require(game.process.wait() == -9, "the game runs until it is killed")
    return tracked_in_order(game.log)


def lose_only_open_batches(launches, received, what):
    """Every event that a killed launch tracked arrives, but for those of the batch it still had open: at most the
    last four it tracked, since the fifth closes a batch."""
    tracked = [id for launch in launches for id in launch]
    require(tracked, f"events were tracked {what}")
    lost = set(tracked) - received.keys()
    outside = [id for launch in launches for id in launch[:-4] if id in lost]
    require(not outside, f"every event tracked {what} arrives but for the open batch: {len(outside)} of {len(tracked)} "
            f"were lost outside it, {len(lost)} in all")
    return (f"{len(tracked)} events tracked {what} in {len(launches)} kills, {len(lost)} lost in the open batch, "
            f"{sum(received[id] > 1 for id in tracked)} arrived twice")


def kill_at_random(fault, kills, seed, folder):
    """On the real clock, while the analytics server answers `fault`, each launch plays and is killed by a SIGKILL at
    a random instant with no pause before it; then a launch against a healthy server sends what they stored."""
    chance = random.Random(f"{fault} {seed}")
    write_save(folder)
    trace_tracking(folder)
    analytics = FaultyAnalytics(folder, fault)
    try:
        with backend(folder, {"groups": {}}) as device:
            device = device | {"endpoints": device["endpoints"] | {"analytics": analytics.url}}
            launches = [play_until_killed(folder, device, chance.uniform(1, 25)) for _ in range(kills)]
            analytics.fault = None
            received = deliver_stored(folder, device)
    finally:
        analytics.close()
    return lose_only_open_batches(launches, received, f"while the analytics server answers {fault}")


def kill_in_the_next_start(kills, seed, folder):
    """A launch whose live-ops server is silent, so that the SDK does not start, tracks events and is killed; the next
    launch is killed at a random instant of its start, while the analytics server answers 500, and so on: the events
    tracked before a start survive a kill at each instant of the next one."""
    chance = random.Random(seed)
    write_save(folder)
    trace_tracking(folder)
    analytics = FaultyAnalytics(folder, "500")
    try:
        with backend(folder, {"groups": {}, "fault": "silent"}) as device:
            device = device | {"endpoints": device["endpoints"] | {"analytics": analytics.url}}
            launches = []
            for _ in range(kills):
                write(folder / "settings.json", json.dumps({"groups": {}, "fault": "silent"}))
                launches.append(play_until_killed(folder, device, chance.uniform(4, 10)))
                write(folder / "settings.json", json.dumps({"groups": {}}))
                launches.append(play_until_killed(folder, device, chance.uniform(0.2, 4)))
            analytics.fault = None
            received = deliver_stored(folder, device)
    finally:
        analytics.close()
    return lose_only_open_batches(launches, received, "before a start and in the next")


# The flows. Each one starts from a veteran of world 3 in the menu, unless it says otherwise.
VETERAN = veteran(3, tokens=3000, gems=900, tickets=6)


def close(popup):
    return [f"tap {popup}/Panel/Close", "wait 1"]


def daily_reward():
    return Flow(VETERAN, reach=lambda game: game.send("wait 4", "tap DailyRewardButton", "wait 1"),
                act=lambda game: [f"tap {find(game, 'Week/Day1')}", "wait 2", *close("DailyRewards")])


def idle_reward():
    return Flow(VETERAN | LAST_SEEN, switches={"RV_COMEBACK_TOKENS": True},
                act=lambda game: ["tap IdleReward/Panel/Content/Accept", "wait 3"])


def expedition_launch():
    return Flow(VETERAN, reach=lambda game: game.send("wait 4", "tap ExpeditionsButton", "wait 1"),
                act=lambda game: ["tap ShortExpedition/Actions/Launch", "wait 2", *close("ExpeditionsPopup")])


def expedition_claim():
    launched = {"expeditionLaunched": "true", "startTime": "2026-01-05T08:00:00"}
    idle = {"expeditionLaunched": "false", "startTime": "0001-01-01T00:00:00"}
    return Flow(VETERAN | {"expeditionDatas": {"ExpeditionData": [launched, idle, idle]}},
                reach=lambda game: game.send("wait 4", "tap ExpeditionsButton", "wait 1"),
                act=lambda game: ["tap ShortExpedition/Actions/Claim", "wait 3"])


def missions(**changes):
    """The missions popup on a day whose daily reward has been claimed, which completes a mission."""
    todays = json.loads(TODAYS_MISSIONS["DailyMissionsSave"])
    todays["currentMissions"] = ["DailyMissions_ClaimDailyReward", *todays["currentMissions"],
                                 "DailyMissions_StartRuns_5"]
    preferences = {"DailyMissionsSave": json.dumps(todays), "DailyMissions_ClaimDailyReward_Completed": 1,
                   "DailyMissions_ClaimDailyReward_EventCounter": 1}
    return Flow(VETERAN, preferences=preferences,
                reach=lambda game: game.send("wait 4", "tap MissionsButton", "wait 1"), **changes)


def mission_claim():
    return missions(act=lambda game: [f"tap {find(game, 'Actions/Claim')}", "wait 3"])


def mission_skip():
    # The second skip fills a chest, which opens as a grant of its own.
    return missions(act=lambda game: [[f"tap {find(game, 'Actions/Skip', 0)}", "wait 3"],
                                      [f"tap {find(game, 'Actions/Skip', 1)}"], ["wait 3"]])


def daily_chests():
    """Opening the missions with the XP of a chest opens the chest."""
    return Flow(VETERAN | {"dailyXP": 100}, preferences=TODAYS_MISSIONS,
                act=lambda game: ["tap MissionsButton", "wait 2", "tap ChestReward/Panel/Content/Collect", "wait 3"])


def new_day():
    """Yesterday's chests were opened; the first minute of today must leave them all to claim."""
    yesterday = json.loads(TODAYS_MISSIONS["DailyMissionsSave"])
    yesterday["todayMissionsDateTicks"] -= 24 * 3600 * 10**7
    opened = {"dailyXP": 100, "dailyChestClaimed": {"boolean": ["true", "false", "false", "false", "false"]}}
    # Today's missions are drawn at random: a start after a kill that cut their making short draws others.
    return Flow(VETERAN | opened, preferences={"DailyMissionsSave": json.dumps(yesterday)}, pause_at_start=False,
                reach=lambda game: None, act=lambda game: ["wait 60"], remade={"DailyMissionsSave": "DailyMissions_"},
                promise=lambda after: after["dailyChestClaimed"] == [False] * 5 and after["dailyXP"] == 0 and
                after["DailyMissionsSave"] > yesterday["todayMissionsDateTicks"] // DAY_TICKS)


def in_a_run(**changes):
    return Flow(VETERAN | in_run(3) | filled_board(), **changes)


def board_area_money():
    return Flow(VETERAN | in_run(3, money=1000) | filled_board(), act=lambda game: ["tap AreaNorth", "wait 2"],
                also_owned=("money",), drift={"money": 60})


def board_area_video():
    return in_a_run(act=lambda game: ["tap UnlockArea", "wait 3"])


def upgrades():
    def reach(game):
        game.send("wait 4", "tap TurretsTab", "wait 1")
        game.send("tap Fire_Epic/Anchor/Card", "wait 1", "tap SelectedTurret/Anchor/Actions/Info", "wait 1")

    rows = ["Damage", "Damage", "FireRate", "Health"]
    return Flow(VETERAN, reach=reach, act=lambda game: [[f"tap {row}Row/Pay/Upgrade", "wait 0.2"] for row in rows])


def revive():
    return Flow(LATE_LOSS, reach=lambda game: game.await_control("ReviveOffer/Panel/Content/Accept", 120),
                act=lambda game: ["tap ReviveOffer/Panel/Content/Accept", "wait 3"], also_owned=RUN_OWNED)


def run_end_lost(multiply=False, switches=None):
    button = "Payout/Multiply" if multiply else "Payout/Claim"
    return Flow(LATE_LOSS, switches=switches or {"RV_REVIVE_ALL": False}, ends_run=True, finish=button,
                reach=lambda game: game.await_control(button, 120),
                act=lambda game: [f"tap {button}", "wait 4"], promise=paid(LATE_LOSS))


def paid(save):
    return lambda after: all(after[f"token{kind}"] > save[f"token{kind}"] for kind in ("Damage", "FireRate", "Health"))


VICTORY = {**veteran(1, level=40), "bestChapterWave": {"chapter": 1, "wave": 9}, **in_run(10), **filled_board(),
           **run_tokens(240)}


def run_end_won(multiply=False):
    button = "Payout/Multiply" if multiply else "Payout/Claim"
    return Flow(VICTORY, ends_run=True, finish=button, promise=paid(VICTORY),
                reach=lambda game: (game.await_control("Collect", 120), game.send("tap Collect"),
                                    game.await_control(button, 60)),
                act=lambda game: [f"tap {button}", "wait 4"])


def chest_recap():
    return Flow(VICTORY, ends_run=True, promise=paid(VICTORY), reach=lambda game: game.await_control("Collect", 120),
                act=lambda game: ["tap Collect", "wait 3", "tap Payout/Claim", "wait 4"])


def turret_drop():
    """A world whose drop the player does not own yet: the drop is granted once, with the run's pay."""
    save = {**VICTORY, **turrets(["Classic Common"], 40)}
    return Flow(save, ends_run=True, promise=lambda after: len(after["turretsOwned"]) == 2,
                reach=lambda game: (game.await_control("Collect", 120), game.send("tap Collect")),
                act=lambda game: ["wait 2", "tap Payout/Claim", "wait 4"])


def product(name, **changes):
    """Bought from the shop, which the store stand-in grants at once."""
    def reach(game):
        game.send("wait 4", "tap ShopTab", "wait 1")
        scroll_to(game, name)

    return lambda: Flow(VETERAN, reach=reach, act=lambda game: [f"tap {scroll_to(game, name)}", "wait 3"], **changes)


def vip_gift():
    # The gift's boosters are drawn at random: one that a kill cut short is given at the next start, with others.
    return Flow(VETERAN, reach=lambda game: game.send("wait 4", "tap VipButton", "wait 1"), drawn=("boostersOwned",),
                act=lambda game: ["tap VipWeekly", "wait 3", "tap VipGift/Panel/Content/Collect", "wait 2"])


STORE = ["StarterPack", "NoAdsPack", "TokenDropBonus", "ClickSpeedBonus", "PowerUpChoiceBonus", "Gems50", "Gems300",
         "Gems850", "Gems2500", "Gems4500", "Gems10000", "Tickets10", "Tickets40", "Tickets100"]
FOR_GEMS = ["DamageSmall", "DamageMedium", "FireRateSmall", "FireRateMedium", "HealthSmall", "HealthMedium",
            "Boosters3", "Boosters10"]
FLOWS = {
    "daily reward": daily_reward, "idle reward": idle_reward, "expedition launch": expedition_launch,
    "expedition claim": expedition_claim, "mission claim": mission_claim, "mission skip": mission_skip,
    "daily chests": daily_chests, "new day": new_day, "board area by money": board_area_money,
    "board area by video": board_area_video, "upgrades": upgrades, "revive": revive, "run end lost": run_end_lost,
    "run end lost, multiplied": functools.partial(run_end_lost, True, {"RV_REVIVE_ALL": False,
                                                                     "NEW_TOKEN_MULTIPLIER_RV": True}),
    "run end won": run_end_won, "run end won, multiplied": functools.partial(run_end_won, True),
    "chest recap": chest_recap, "turret drop": turret_drop, "VIP and its gift": vip_gift,
    **{f"product {name}": product(name) for name in STORE + FOR_GEMS},
}
def main():
    total = count("KILLS", 1000)
    flow_kills = count("FLOW_KILLS", 40)
    send_kills = count("SEND_KILLS", 20)
    chosen = os.environ.get("FLOWS", "")
    run_cases({**{f"from kill {start}": functools.partial(kill_repeatedly, start, min(KILLS_PER_FOLDER, total - start))
                  for start in range(0, total, KILLS_PER_FOLDER)},
               **({"starts from the backup": functools.partial(kill_starts_from_the_backup, min(total, 100))}
                  if total else {}),
               **{f"sending stored events, seed {seed}": functools.partial(kill_while_sending, seed, send_kills)
                  for seed in range(count("SEND_SEEDS", 8)) if send_kills},
               **({f"killed after a pause, backend {fault}": functools.partial(kill_after_a_pause, fault, True)
                   for fault in ("500", "silent")} if count("PAUSE_KILLS", 1) else {}),
               **({"killed after a pause before the SDK starts":
                   functools.partial(kill_after_a_pause, "silent", False)} if count("PAUSE_KILLS", 1) else {}),
               **{f"killed at random, analytics {fault}, seed {seed}":
                  functools.partial(kill_at_random, fault, count("RANDOM_KILLS", 5), seed)
                  for fault in ("500", "503", "reset", "silent") for seed in range(count("RANDOM_SEEDS", 2))
                  if count("RANDOM_KILLS", 5)},
               **{f"killed in the start after an early kill, seed {seed}":
                  functools.partial(kill_in_the_next_start, count("RANDOM_KILLS", 5), seed)
                  for seed in range(count("RANDOM_SEEDS", 2)) if count("RANDOM_KILLS", 5)},
               **({"disk full for 25 s": functools.partial(disk_spell, "full", 5, 25, 1000),
                   "disk read-only for 7 s": functools.partial(disk_spell, "read-only", 20, 7, 0)}
                  if count("DISK_SPELLS", 1) else {}),
               **{f"flow {name}": functools.partial(check_flow, name, make, flow_kills, seed)
                  for seed, (name, make) in enumerate(FLOWS.items()) if chosen in name}})


if __name__ == "__main__":
    main()
