#include "side/props_host.h"

#include "app/client.h"
#include "side/props_plugin.h"
#include "side/result_board.h"
#include "side/treasure_chests.h"

#include "platform/plugin/plugin_loader.h"
#include "platform/registry/machine_registry.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace brask::side {
namespace {

namespace fs = std::filesystem;

fs::path toolsFolder(const Client& c)
{
    return fs::path(c.svc.app.Path()) / "plugin" / "tools";
}

bool fileExists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Registers the plug-in's library (as regsvr32 did), creates the object and registers
// the two companion libraries. Registration writes the machine's registry, which only an
// installer may do; when it fails, the object may still be created from the installer's
// entry. When nothing is made, Prop_GameDll stays the null stand-in.
void createPlugin(Client& c, const fs::path& library)
{
    platform::registry::MachineRegistry registry(platform::registry::registryFileFromEnvironment());
    platform::plugin::PluginLoader loader(registry, c.svc.app.Path());
    loader.registerLibrary(library);
    std::unique_ptr<PropsPlugin> plugin = CreatePropsPlugin(loader);
    if (!plugin)
        return;
    c.Prop_GameDll = std::move(plugin);
    for (std::string_view companion : kPropsCompanions) {
        const fs::path path = toolsFolder(c) / companion;
        if (fileExists(path))
            loader.registerLibrary(path);
    }
}

void releasePlugin(Client& c)
{
    c.Prop_GameDll = std::make_unique<NullPropsPlugin>();
}

template <std::size_t N> std::vector<std::int32_t> listOf(const std::array<int, N>& values)
{
    return { values.begin(), values.end() };
}

template <std::size_t Rows>
platform::plugin::IntArray tableOf(const std::array<std::array<int, 2>, Rows>& rows)
{
    platform::plugin::IntArray table { {}, 2 };
    for (const auto& row : rows)
        table.items.insert(table.items.end(), row.begin(), row.end());
    return table;
}

// The plug-in's integers are taken only when there are exactly as many as the variable
// holds; anything else leaves the variable as it was.
template <std::size_t N> void takeList(const std::vector<std::int32_t>& items, std::array<int, N>& into)
{
    if (items.size() == N)
        std::copy(items.begin(), items.end(), into.begin());
}

template <std::size_t Rows>
void takeTable(const platform::plugin::IntArray& table, std::array<std::array<int, 2>, Rows>& into)
{
    if (table.items.size() != 2 * Rows)
        return;
    for (std::size_t i = 0; i < Rows; ++i)
        into[i] = { table.items[2 * i], table.items[2 * i + 1] };
}

void takePicture(const platform::ui::Picture& picture, platform::ui::Picture& into)
{
    if (!picture.isNull())
        into = picture;
}

// Initdll with the account and key it checks, the table window, the layout (1 at full
// scale) and the command line's argument.
std::optional<bool> initialise(Client& c)
{
    return c.Prop_GameDll->Initdll(
        { c.Prop_UserName, c.Prop_LoginKey, c.MainForm.hWnd(), c.g_fScaleY == 1.0f ? 1 : 2, c.Prop_InitArg });
}

// GetBaoInfo fills the chest geometry and pictures; the answer says whether the plug-in
// offers chests at all.
std::optional<bool> fetchChests(Client& c)
{
    PropsChestInfo info { tableOf(c.Prop_ChestPos), listOf(c.Prop_OpenPoint), tableOf(c.Prop_SeatPoint),
        listOf(c.Prop_LabelPoint), listOf(c.Prop_AnimTiming), {}, listOf(c.Prop_ChestSize), {},
        listOf(c.Prop_OpenSize) };
    const std::optional<bool> offers = c.Prop_GameDll->GetBaoInfo(info);
    takeTable(info.chestPos, c.Prop_ChestPos);
    takeList(info.openPoint, c.Prop_OpenPoint);
    takeTable(info.seatPoint, c.Prop_SeatPoint);
    takeList(info.labelPoint, c.Prop_LabelPoint);
    takeList(info.animTiming, c.Prop_AnimTiming);
    takePicture(info.chestPicture, c.Prop_ChestPicture);
    takeList(info.chestSize, c.Prop_ChestSize);
    takePicture(info.openPicture, c.Prop_OpenPicture);
    takeList(info.openSize, c.Prop_OpenSize);
    return offers;
}

void hideAndDisable(platform::ui::Control& control)
{
    control.setVisible(false);
    control.setEnabled(false);
}

void emptyPropLabel(Client& c)
{
    c.MainForm.LbProp.setCaption("");
    c.MainForm.LbProp.setVisible(false);
}

} // namespace

bool InitProp(Client& c)
{
    table::MainForm& f = c.MainForm;
    f.Bank.setVisible(true);
    f.Bank.ZOrder(0);
    f.setKeyPreview(true);
    c.svc.rng.Randomize();
    c.Prop_PrizeLabels = {};

    if (!c.Prop_GameDll->created() && c.Prop_GameDllState == kPropNotLoaded) {
        const fs::path library = toolsFolder(c) / kPropsLibrary;
        if (!c.g_bInSession || !fileExists(library)) {
            c.Prop_GameDllState = kPropOff;
            return false;
        }
        createPlugin(c, library);
    }

    c.Prop_EndShowCount = 0;
    if (!c.Prop_GameDll->created() || !c.g_bInSession) {
        c.Prop_GameDllState = kPropOff;
        return false;
    }

    // Off until the plug-in has answered: a plug-in that fails while it starts stays off.
    c.Prop_GameDllState = kPropOff;
    const std::optional<bool> started = initialise(c);
    if (!started)
        return false;
    if (!*started) {
        c.Prop_Ready = false;
        c.Prop_GameDllState = kPropNotLoaded;
        releasePlugin(c);
        return false;
    }

    const std::optional<bool> chests = fetchChests(c);
    if (!chests)
        return false;
    c.Prop_GameDllState = *chests ? kPropLoadedWithChests : kPropLoaded;

    hideAndDisable(f.ImgProp[0]);
    for (int i = 1; i < kChestSlots; ++i) {
        f.ImgProp.Load(i);
        hideAndDisable(f.ImgProp[i]);
    }
    c.Prop_Ready = true;
    return true;
}

void ClearPropView(Client& c)
{
    table::MainForm& f = c.MainForm;
    for (int i : f.ImgProp.indices()) {
        platform::ui::Image& chest = f.ImgProp[i];
        if (chest.Visible() || chest.Enabled())
            hideAndDisable(chest);
    }
    if (f.LbProp.Visible())
        emptyPropLabel(c);
    if (c.Prop_GameDllState > kPropNotLoaded)
        c.Prop_GameDll->InitShowNext(true);
    c.Prop_ScoreLines = {};
    c.Prop_SplitBuf.clear();
    c.Prop_ScoreAdjust = {};
}

void ExitProp(Client& c, int mode)
{
    if (c.Prop_GameDllState <= kPropNotLoaded)
        return;
    // Closing stops a chest show wherever it is (its countdown, flights and count-up end
    // here), so the hand's result it holds would never reach the board, and every
    // PlayerLeft behind it would wait for ever: it goes to the board without the show.
    // Not when the table was left (the result belongs to it), nor when the program ends.
    const bool releaseHeldResult = mode == kExitTable && ChestShowHoldsResult(c);
    c.Prop_GameDll->InitExit(mode);
    c.Prop_GameDllState = kPropNotLoaded;
    c.Prop_Ready = false;
    c.MainForm.TimerProp.setEnabled(false);
    c.Prop_ChestTimer = false;
    c.Prop_AnimRunning = false;

    table::MainForm& f = c.MainForm;
    for (int i : f.ImgProp.indices()) {
        if (i > 0)
            f.ImgProp.Unload(i);
    }
    hideAndDisable(f.ImgProp[0]);
    emptyPropLabel(c);
    if (releaseHeldResult)
        ShowHandResult(c, c.Prop_SavedResult);
}

} // namespace brask::side
