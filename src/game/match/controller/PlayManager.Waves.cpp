/*
 * Loads a level's arena, reads its target hierarchy into Progressions and plays it back wave by
 * wave. The single progression holds sequences, a sequence holds groups, and a group holds target
 * sets; the group that will be played is chosen while the sequence is built. During the round
 * SetNextTargetWave is called at intervals and starts ActivateTargetSequence once enough of the
 * last wave is lost. DynamicTargets keeps the place between calls: ActiveSeq is the next sequence
 * to start, ActiveGrp the group played last.
 */
#include "game/match/PlayManager.h"
#include "game/app/BF_Logger.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/arena/GameAreaController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/props/ActiveProps.h"
#include "game/playfield/scenery/RandomMaterialPicker.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/waves/TargetGrp.h"
#include "game/playfield/waves/TargetSeq.h"
#include "game/playfield/waves/TargetSet.h"

namespace game {
namespace {

/// In hierarchy order, inactive ones too, and not the root's own.
template <class T>
std::vector<Ref<T>> ComponentsBelow(SceneObject& root)
{
    std::vector<Ref<T>> found = root.GetComponentsInChildren<T>(Search::IncludeInactive);
    std::erase_if(found, [&](const Ref<T>& component) { return &component->Object() == &root; });
    return found;
}

/// Those whose own object is switched on, whatever its ancestors are.
template <class T>
std::vector<Ref<T>> ActiveComponentsBelow(SceneObject& root)
{
    std::vector<Ref<T>> found = ComponentsBelow<T>(root);
    std::erase_if(found, [](const Ref<T>& component) { return !component->Object().IsActive(); });
    return found;
}

} // namespace

void PlayManager::LoadDynamicTargets(Callback<> aLoadComplete)
{
    const auto onLoaded = [this, aLoadComplete](Ref<Scene> level) {
        // The load can finish after this object has left the session. The arena is then ignored
        // and aLoadComplete is not called.
        if (!IsSpawned())
            return;
        if (SetUpArena(*level))
            aLoadComplete();
        else
            ZRNetworkSceneManager::DisconnectToMainMenu(ZRNetworkSceneManager::DisconnectToMainMenuReason::Unknown);
    };
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    try {
        assets->LoadSceneAsync(assets->GameLevelDatabase->GetLevelSceneByID(CurrentLevelId()), {this, onLoaded});
    } catch (const DataError& unknownLevel) {
        BF_Logger::LogException(unknownLevel);
        ZRNetworkSceneManager::DisconnectToMainMenu(ZRNetworkSceneManager::DisconnectToMainMenuReason::Unknown);
    }
}

bool PlayManager::SetUpArena(Scene& level)
{
    // Whatever is thrown while the arena is found or initialised becomes a log entry and a false
    // result, on which the caller returns to the main menu.
    try {
        mCurrentGameArea = level.Holder().GetComponentInChildren<GameAreaController>(Search::IncludeInactive);
        mCurrentGameArea->Init();
    } catch (const std::exception& unplayable) {
        BF_Logger::LogError("PlayManager:LoadDynamicTargets| {} cannot be played: {}", level.Name(), unplayable.what());
        return false;
    }
    TargetManager::Instance->ClearAllTargets();
    if (!LoadDynamicTargetsV2()) {
        BF_Logger::LogError("$$_Error 0001 GameLevel Format is Not Current!");
        return false;
    }
    // OnUpdate asks for waves only while this format is set.
    DynamicTargets.TrgVer = DynamicTargets_Class::kSequencedFormat;
    return true;
}

bool PlayManager::LoadDynamicTargetsV2()
{
    DynamicTargets.TargetsCreated = false;
    DynamicTargets.ActiveSeq = 0;
    DynamicTargets.ActiveGrp = 0;
    DynamicTargets.TrgChk = DynamicTargets.TrgChkDelay;
    CreateProgression();
    if (mCurrentGameArea->SeqTrgs.empty())
        return false;

    // One sequence without an active group makes the whole level unplayable, and so does a level
    // without sequences.
    for (const Ref<TargetSeq>& sequence : ComponentsBelow<TargetSeq>(*mCurrentGameArea->SeqTrgs.front())) {
        if (!BuildSequence(sequence->Object()))
            return false;
    }
    // The pickers draw from the same generator as the group choice in BuildSequence, so changing
    // the order of these steps changes what each of them gets.
    for (const auto& picker : mCurrentGameArea->Object().GetComponentsInChildren<RandomMaterialPicker>())
        picker->SetRandom(&mRandom);
    return !Progressions.front().Sequence.empty();
}

bool PlayManager::BuildSequence(SceneObject& sequenceObject)
{
    const int index = AddSequence();
    // This reference holds while groups are added, because they go into the sequence's own list.
    // Another AddSequence could move the sequences and leave it dangling.
    Sequence_Class& sequence = Progressions.front().Sequence[index];

    const std::vector<Ref<TargetGrp>> groups = ActiveComponentsBelow<TargetGrp>(sequenceObject);
    for (const Ref<TargetGrp>& group : groups) {
        const int added = AddGroup(index, group->StartDelay, group->EndOnLossPrcnt, group->EndAfterCycle);
        for (const Ref<TargetSet>& set : ActiveComponentsBelow<TargetSet>(group->Object()))
            sequence.Groups[added].TrgHdr.emplace_back(&set->Object());
    }
    // Props stay hidden until ActivateTargetSequence reaches their sequence.
    for (const Ref<ActiveProps>& prop : ComponentsBelow<ActiveProps>(sequenceObject)) {
        prop->Object().SetActive(false);
        sequence.Props.emplace_back(&prop->Object());
    }

    // GrpDx fits both lists, since each active group was added to sequence.Groups in the same
    // order. With three groups and an index of 1, only the second stays switched on. This has to
    // follow the collecting above, which goes by the same switch.
    sequence.GrpDx = mCurrentGameArea->RandomTrgGrps ? mRandom.Range(0, int(groups.size())) : 0;
    for (int group = 0; group < std::ssize(groups); ++group)
        groups[group]->Object().SetActive(group == sequence.GrpDx);
    return !groups.empty();
}

void PlayManager::CreateProgression()
{
    Progressions.assign(1, {});
}

int PlayManager::AddSequence()
{
    std::vector<Sequence_Class>& sequences = Progressions.front().Sequence;
    sequences.emplace_back();
    return int(sequences.size()) - 1;
}

int PlayManager::AddGroup(int sqDx, float startDelay, float endOnLoss, bool endOnCycle)
{
    std::vector<Group_Class>& groups = Progressions.front().Sequence.at(sqDx).Groups;
    groups.push_back({startDelay, endOnCycle, endOnLoss, {}, {}});
    return int(groups.size()) - 1;
}

void PlayManager::SetStartTargetWave()
{
    DynamicTargets.TargetsCreated = true;
    AddPrgTargetsIE = StartSequence(ActivateTargetSequence());
}

void PlayManager::SetNextTargetWave()
{
    // Before the first wave ActiveSeq is 0, so asking CanStartNxtSequence would look up sequence
    // -1. The first wave therefore starts without a check.
    if (!DynamicTargets.TargetsCreated)
        SetStartTargetWave();
    else if (CanStartNxtSequence(DynamicTargets.ActiveSeq - 1, DynamicTargets.ActiveGrp))
        AddPrgTargetsIE = StartSequence(ActivateTargetSequence());
}

bool PlayManager::CanStartNxtSequence(int seqDx, int grpDx) const
{
    const std::vector<Sequence_Class>& sequences = Progressions.front().Sequence;
    // ActiveSeq moves on only at the end of ActivateTargetSequence, so the running test is what
    // keeps a wave that is waiting out its delay from being started twice.
    if (AddPrgTargetsIE.IsRunning() || DynamicTargets.ActiveSeq >= std::ssize(sequences))
        return false;
    const Group_Class& group = sequences.at(seqDx).Groups.at(grpDx);
    const auto lost = std::ranges::count_if(
        group.TrgObjs, [](const Ref<TargetMain>& target) { return !target || target->WasDestroyed(); });
    const auto all = std::ssize(group.TrgObjs);
    // The endOnLoss value is a percentage. At 50 with four targets, one loss gives 100 against 200
    // and waits, while two give 200 and start the next wave. The first test lets a fully lost
    // group pass even when the percentage is above 100.
    return lost == all || float(lost) * 100 >= group.endOnLoss * float(all);
}

Sequence PlayManager::ActivateTargetSequence()
{
    const int index = DynamicTargets.ActiveSeq;
    if (index >= std::ssize(Progressions.front().Sequence))
        co_return;
    // The round's end stops this before the waves are built anew.
    Sequence_Class& sequence = Progressions.front().Sequence[index];
    Group_Class& group = sequence.Groups.at(sequence.GrpDx);
    DynamicTargets.ActiveGrp = sequence.GrpDx;
    if (group.startDelay > 0)
        co_await Seconds(group.startDelay);

    Log::Info("Activate Seq: {} Grp: {} Trgs {}", index, sequence.GrpDx, group.TrgHdr.size());
    for (const Ref<SceneObject>& header : group.TrgHdr) {
        const Ref<TargetSet> set = header->GetComponent<TargetSet>();
        // A set that creates nothing adds no target, so the loss percentage counts only targets
        // that really appeared.
        if (!set->CreateTarget())
            continue;
        const Ref<TargetMain> target = group.TrgObjs.emplace_back(set->ActTrg->GetComponent<TargetMain>());
        target->InitTarget(group.endOnCycle);
        // The target learns its sequence and group before it is switched on.
        target->SeqDx = index;
        target->GrpDx = sequence.GrpDx;
        target->Object().SetActive(true);
        target->IsActive = true;
    }
    for (const Ref<SceneObject>& prop : sequence.Props) {
        if (prop)
            prop->SetActive(true);
    }
    // Moving on comes last, after the delay and the spawning, so a sequence stopped midway does
    // not count as played. The timer restart gives the new wave a full interval before its losses
    // are first checked.
    DynamicTargets.ActiveSeq = index + 1;
    DynamicTargets.TrgChk = DynamicTargets.TrgChkDelay;
}

} // namespace game
