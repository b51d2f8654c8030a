// The targets for what steers a running game: savegames, demos, packets and console text.

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/input_event.h"
#include "core/text/strings.h"
#include "fuzz/game.h"
#include "fuzz/sealed_machine.h"
#include "fuzz/showcase.h"
#include "fuzz/target.h"
#include "game/demos/playback.h"
#include "game/demos/recorder.h"
#include "game/net/info_exchange.h"
#include "game/net/net_game.h"
#include "game/net/nodes.h"
#include "game/net/packet.h"
#include "game/net/tic_entries.h"
#include "game/saves/savegame.h"

namespace {

constexpr std::uint8_t Peer = 1;  // the other player, in a game that is under way

// Each leaves its own mark in a demo.
constexpr const char* Doings[] = {"give all; god", "say hello",         "addbot", "name Diver", "dmflags 16384",
                                  "removebots",    "changemus NOTHING", "kill",   "impulse 54", "pause",
                                  "pause",         "changemap MAP03"};

// Stored plain, since hardly any change to compressed bytes gets past the decompressor.
Inputs SavegameSeeds() {
    // Console settings outlast EnterMap, so this is set once for the whole loop and changed only
    // before the last seed.
    C_ExecuteText("nofilecompression 1");
    Inputs seeds;
    for (int number = 0; number < ShowcaseCount; ++number) {
        // The last seed alone is stored compressed, so that the path through the decompressor has
        // a valid example too.
        if (number == ShowcaseCount - 1) C_ExecuteText("nofilecompression 0");
        EnterMap(ShowcaseName(number));
        // Nothing resets the game between rounds, so a round without a bot has to remove the one
        // that an earlier round may have added. Seeds 0, 4, 8 and so on have a bot.
        C_ExecuteText(number % 4 == 0 ? "god; addbot" : "god; removebots");
        Arm(number);
        Play(40);
        SetOffEveryLine();
        RunPass(false);
        G_WriteSavegame(0);
        // Each round writes to slot 0 again, so its file must be copied into a seed before the
        // next round begins.
        seeds.push_back(SingleLump("SAVEGAME", MemoryFile(G_SavegamePath(0))));
    }
    return seeds;
}

// Puts the input where slot 0's file belongs and loads it by the engine's own path. Playing on
// then makes the engine use what it has loaded, since a bad value may do no harm until a thing
// thinks or moves.
void RunSavegame(const Input& input) {
    ResetGame();
    MemoryFile(G_SavegamePath(0)) = FirstLump(input);
    G_RequestLoadGame(G_SavegamePath(0));
    G_ReadSavegame();
    Play(40);
    // A savegame that is refused may leave no level to save. When there is one, writing it walks
    // through all that was loaded, and slot 1 keeps the input's own file as it was.
    if (GamePhase == GP_Level) G_WriteSavegame(1);
}

// Records one short demo for each entry of Doings, on the showcase map whose number is the count
// of seeds so far. The rounds share one running engine, so the order of Doings matters:
// "removebots" comes after "addbot".
Inputs DemoSeeds() {
    Inputs seeds;
    for (const char* doing : Doings) {
        G_OpenDemoRecording("demo");
        EnterMap(ShowcaseName(static_cast<int>(seeds.size())));
        // The header goes in after the map has been entered and before the first tic. The command
        // then comes 10 tics in, so that its mark has ordinary tics on both sides.
        G_WriteDemoHeader();
        Play(10);
        C_ExecuteText(doing);
        Play(20);
        G_FinishRecording();
        // The file is read only after G_FinishRecording, when the demo has been completed.
        seeds.push_back(SingleLump("DEMO", MemoryFile(DemoFileName("demo"))));
    }
    return seeds;
}

void RunDemo(const Input& input) {
    ResetGame();
    MemoryFile(DemoFileName("demo")) = FirstLump(input);
    G_RequestDemoPlayback("demo", DemoPurpose::Watch);
    // The passes numbered 4, 20 and 36 are the ones that get true.
    for (int tic = 0; tic < 40; ++tic) RunPass(tic % 16 == 4);
}

// No tic may have run when the nodes meet.
void StartUpOnly() {
    InstallGame();
    StartUp();
}

// Keeps a packet as a lump in its encoded form, so that the mutator can change any byte of it.
// QueuePackets mends the checksum later, so the one written here need not survive.
void AddPacket(Input& input, const char* name, const NetPacket& packet) {
    ByteWriter bytes;
    Net_EncodePacket(packet, bytes);
    input.Add(name, bytes.data);
}

// The first lump's name is the peer's player, from 1; the first of them is the arbitrator.
Input Handshake(std::uint8_t peer) {
    // A setup packet uses the header's fields for other things: firstTic carries the number of
    // nodes in the first packet, and player carries the protocol version in the second.
    constexpr std::uint8_t ProtocolVersion = 11, Nodes = 2;
    ByteWriter userInfo, setup;
    UserInfo_Publish(0, userInfo);
    setup.TerminatedText(ShowcaseName(0));
    setup.BE32(1);
    C_PackCVarInfo(setup, CVF_SHAREDINFO);

    Input input;
    AddPacket(input, peer == 0 ? "1" : "2",
              {.flags = Flags(PacketFlag::Setup) | PacketFlag::Kill,
               .firstTic = Nodes,
               .player = peer,
               .body = userInfo.data});
    AddPacket(input, "SETUP", {.flags = PacketFlag::Setup, .player = ProtocolVersion, .body = setup.data});
    return input;
}

// Packs `count` tics in a row into one packet, all with the same buttons and movement. The net
// commands go with the first of them only: with `first` 4 and `count` 4 the packet covers tics 4
// to 7, and the commands belong to tic 4.
void AddTics(Input& input, std::uint8_t peer, std::uint8_t first, std::uint8_t count, std::string_view netCommands) {
    ByteWriter body;
    body.U8(1);
    body.U8(peer);
    for (int tic = 0; tic < count; ++tic) {
        const TicCommand command{{.buttons = BT_Attack, .pitch = 64, .yaw = 512, .forward = 6400, .impulse = 51}};
        Proto_WriteTicEntry(command, BytesOf(tic == 0 ? netCommands : ""), body);
    }
    AddPacket(
        input, "TICS",
        {.flags = PacketFlag::Retransmit, .firstTic = first, .player = peer, .numtics = count, .body = body.data});
}

Inputs HandshakeSeeds() {
    Inputs seeds{Handshake(0), Handshake(1)};
    // The peer's number is also the index of its seed, so the two handshakes above must stay in
    // this order.
    for (const std::uint8_t peer : {0, 1}) AddTics(seeds[peer], peer, 0, 4, "");
    return seeds;
}

Inputs PacketSeeds() {
    using enum NetCommandCode;
    // The closing null is part of the command. Several commands are joined into one string, so
    // these must stay std::string: as C strings they would end at the first null.
    const auto withText = [](NetCommandCode code, std::string text) { return static_cast<char>(code) + text + '\0'; };
    const auto bare = [](NetCommandCode code) { return std::string(1, static_cast<char>(code)); };
    const std::string netCommands[] = {
        withText(Music, SpareSong) + withText(Print, "text") + withText(CenterPrint, "two\nlines"),
        withText(UserInfo, "\\name\\Diver\\color\\40 cf 00\\autoaim\\5\\skin\\base\\team\\red\\gender\\other"),
        withText(ServerInfo, "\\dmflags\\16384") + withText(ServerInfo, "\\sv_gravity\\800"),
        withText(Cheat, "") + withText(Give, "health 50") + withText(Give, "all") + withText(Chat, "\1hello"),
        bare(AddBot) + bare(Suicide) + bare(RemoveBots),
        withText(ChangeMap, ShowcaseName(1)),
    };
    constexpr int TicsInPacket = 4;
    Inputs seeds;
    for (const std::string& commands : netCommands) {
        Input& input = seeds.emplace_back();
        // The three packets cover tics 0 to 3, 4 to 7 and 8 to 11. The commands are in the middle
        // one, so that plain tics come before and after them.
        for (int i = 0; i < 3; ++i) AddTics(input, Peer, i * TicsInPacket, TicsInPacket, i == 1 ? commands : "");
        AddPacket(input, "EXIT", {.flags = PacketFlag::Exit, .player = Peer});
    }
    return seeds;
}

// With right checksums, and with their tics counted from `firstTic`.
void QueuePackets(const Input& input, int firstTic) {
    constexpr std::uint32_t FlagBits = 0xF0000000;
    constexpr std::size_t TicFields[] = {4, 5};
    IncomingDatagrams.clear();
    for (const content::Lump& lump : input.lumps) {
        ByteWriter packet{lump.data};
        // A lump too short for a header has no fields to mend, and is queued as it is, so that the
        // engine meets short datagrams too.
        if (packet.Size() >= PacketHeaderLength) {
            // The sum is kept in a byte and so wraps: tic 4 counted from 300 becomes 48, which is
            // 304 less 256. RunHandshake passes 0, which leaves the node count in its setup packet
            // alone.
            for (const std::size_t field : TicFields) packet.data[field] += firstTic;
            // This comes after the tics are moved, as that changes the bytes being summed. The top
            // four bits stay as the input has them, so changed flags reach the engine, and the
            // other 28 become the checksum.
            packet.PatchLE32(0, (ByteReader(packet.data).LE32() & FlagBits) | Net_PacketChecksum(packet.data));
        }
        IncomingDatagrams.push_back(packet.data);
    }
}

void PlayByTheClock(std::string_view map) {
    SingleTics = false;
    EnterMap(map);
    for (int pass = 0; pass < 16; ++pass) RunPass(pass % 8 == 7);
}

// The arguments are added after StartGame, so start-up runs as for a single player, but before
// I_SetupNetwork, which needs them.
void StartGameWithSocket() {
    StartGame();
    for (const char* argument : {"-net", "1", "127.0.0.1"}) CommandLine.Append(argument);
    I_SetupNetwork();
}

// The peer joins without a handshake, which can be held only once, and as the arbitrator, who may say the most.
void RunPackets(const Input& input) {
    ResetGame();
    NetGame = Multiplayer = PlayerInGame[Peer] = true;
    Arbitrator = Peer;
    // The peer counts as having sent everything up to CommandTic(), and QueuePackets counts from
    // the same tic, so a seed's tic 0 is the next one due from the peer.
    NetNodes[1] = {.inGame = true, .player = Peer, .receivedTics = CommandTic(), .resendFrom = maketic};
    QueuePackets(input, CommandTic());
    PlayByTheClock(ShowcaseName(0));
}

// Has no ResetGame, since it needs an engine that has only started up. The datagrams must be
// queued before D_CheckNetGame, which holds the handshake.
void RunHandshake(const Input& input) {
    QueuePackets(input, 0);
    // The peer is no more than a queue of datagrams, which runs out.
    EndWhenPeerFallsSilent = true;
    // This side takes the place that the peer does not have: a first lump named "1" gives "-net
    // 2", and another name or no lump gives "-net 1". The mutator changes the data of lumps but
    // not their names, so a seed keeps its roles.
    const bool peerIsFirst = !input.lumps.empty() && input.lumps.front().name == "1";
    for (const char* argument : {"-net", peerIsFirst ? "2" : "1", "127.0.0.1"}) CommandLine.Append(argument);
    GamePhase = GP_StartUp;
    D_CheckNetGame();
    PlayByTheClock(StartMap);
}

// Every command and every cvar, a few to a seed.
Inputs ConsoleSeeds() {
    constexpr std::size_t LinesInSeed = 6;
    std::vector<std::string> lines{"alias twice \"echo a; echo b\"; twice",
                                   "bind w \"+forward; twice\"",
                                   "doublebind mouse1 +attack",
                                   "set made \"a b\"; get made; toggle made",
                                   "map MAP03",
                                   "give ammo 5",
                                   "vid_setmode 400 300 8",
                                   "stat fps",
                                   "testcolor 40 80 ff",
                                   "testblend \"ff 00 00\" 0.5",
                                   "zqclev 0 3",
                                   "playdemo demo",
                                   "exec lines",
                                   "+showscores",
                                   "kill monsters",
                                   "menu_options",
                                   "1 key",
                                   "28 key",
                                   "200 key",
                                   "203 key",
                                   "205 key",
                                   "208 key",
                                   "15 key"};
    for (const DConsoleCommand* command : C_AllCommands()) {
        // These two would end the run and keep the lines after them from being tried.
        if (command->Name() != "quit" && command->Name() != "error") lines.push_back(command->Name() + " 1 2 3");
    }
    for (const FConsoleVariable* cvar : C_AllCVars()) lines.push_back(cvar->Name() + " 1");

    // Rounded down, and the lines are dealt out in turn, so each text gets six or more: 100 lines
    // make 16 texts, the first four with seven lines. The list above has over six lines by itself,
    // so the count is never zero.
    const std::size_t count = lines.size() / LinesInSeed;
    std::vector<std::string> texts(count);
    for (std::size_t i = 0; i < lines.size(); ++i) texts[i % count] += lines[i] + "\n";
    Inputs seeds;
    for (const std::string& text : texts) seeds.push_back(SingleLump("LINES", BytesOf(text)));
    return seeds;
}

// A line such as "28 key" taps that key, which reaches the menus and the bindings.
void RunConsole(const Input& input) {
    constexpr int MaxLines = 40;
    ResetGame();
    EnterMap(ShowcaseName(0));
    // `text` looks into this copy, which has to outlive the loop and is not touched when a command
    // changes the memory file.
    const ByteVector lines = FirstLump(input);
    // With this name, the line "exec lines" runs the whole input from within itself.
    MemoryFile("lines") = lines;
    std::string_view text = TextOf(lines);
    for (int count = 0; count < MaxLines && !text.empty(); ++count) {
        const std::string_view line = TakeUntil(text, '\n');
        if (const int key = TextToInt(line); line.ends_with(" key") && IsKeyCode(key)) {
            // The last two values are kept below 128, so key 200 sends 72 there.
            D_QueueEvent({IE_KeyDown, key, key % 128, key % 128});
            D_QueueEvent({IE_KeyUp, key});
        } else {
            C_ExecuteText(line);
        }
        // A pass after each line lets a map change or a key press take effect before the next
        // line.
        RunPass(false);
    }
    Play(14);
}

}  // namespace

const Target SavegameTarget{"savegames", StartGame, SavegameSeeds, RunSavegame, ManyInputs};
const Target DemoTarget{"demos", StartGame, DemoSeeds, RunDemo, ManyInputs};
// ManyInputs is left out, as RunHandshake does not undo what an earlier input did.
const Target HandshakeTarget{"handshakes", StartUpOnly, HandshakeSeeds, RunHandshake};
const Target PacketTarget{"packets", StartGameWithSocket, PacketSeeds, RunPackets, ManyInputs};
// Mutation::Text has main teach the mutator these seeds, without which it would change single
// bytes rather than words and lines. The smaller share limits how long one input's cvars, aliases
// and bindings can affect later ones.
const Target ConsoleTarget{"console", StartGame, ConsoleSeeds, RunConsole, ManyInputs / 10, Mutation::Text};
