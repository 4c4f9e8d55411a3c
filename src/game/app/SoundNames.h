/*
 * Declares the fixed audio names as typed constants, in one namespace for each of three kinds. The
 * kind is part of the type, through the text given to `NameInCode`, while the quoted text is the
 * key that content has to match. Callers hand a constant to the `SoundManager` method that suits
 * its kind, and the overloads deleted there turn away a bare literal. Playlists have no kind here,
 * and `StartPlaylist` has no such deleted overload.
 */
#pragma once

#include "engine/content/NamesInCode.h"

// Every sound, song and audio event that the code asks for by name. The packer refuses content that lacks one, and
// `SoundManager` takes no other text from the code; names that content gives are checked where they are read.

namespace game {

using SoundInCode = NameInCode<"sound">;
using SongInCode = NameInCode<"song">;
using AudioEventInCode = NameInCode<"audio event">;

namespace sounds {
// In this list and the two below, identifier and text are the same word, so a search for a key
// finds both its declaration and its uses. Keep them equal when adding a name, and keep the
// alphabetical order, which makes a duplicate easy to spot. `inline` lets many source files
// include this header and still share one object for each name.
inline const SoundInCode player_hit_chomp{"player_hit_chomp"};
inline const SoundInCode player_hit_chomp_elder{"player_hit_chomp_elder"};
inline const SoundInCode player_shot_powerup_6_slime{"player_shot_powerup_6_slime"};
inline const SoundInCode player_shot_powerup_8_eject{"player_shot_powerup_8_eject"};
inline const SoundInCode player_shot_powerup_8_eject_button{"player_shot_powerup_8_eject_button"};
inline const SoundInCode powerup_blaster_all_get{"powerup_blaster_all_get"};
inline const SoundInCode powerup_box_get{"powerup_box_get"};
inline const SoundInCode powerup_ion_get{"powerup_ion_get"};
inline const SoundInCode powerup_magnet_get{"powerup_magnet_get"};
inline const SoundInCode powerup_spawn{"powerup_spawn"};
inline const SoundInCode score_accolade{"score_accolade"};
inline const SoundInCode score_accolade_rewards{"score_accolade_rewards"};
inline const SoundInCode score_rewards_coins{"score_rewards_coins"};
inline const SoundInCode score_rewards_stars{"score_rewards_stars"};
inline const SoundInCode score_tally{"score_tally"};
inline const SoundInCode score_tally_magnet{"score_tally_magnet"};
inline const SoundInCode score_tally_magnet_lose{"score_tally_magnet_lose"};
inline const SoundInCode score_winner{"score_winner"};
inline const SoundInCode target_death_bear{"target_death_bear"};
inline const SoundInCode target_death_bird{"target_death_bird"};
inline const SoundInCode target_death_bottle{"target_death_bottle"};
inline const SoundInCode target_death_duck{"target_death_duck"};
inline const SoundInCode target_death_egg_golden{"target_death_egg_golden"};
inline const SoundInCode target_death_egg_putrid{"target_death_egg_putrid"};
inline const SoundInCode target_death_fish{"target_death_fish"};
inline const SoundInCode target_death_fox{"target_death_fox"};
inline const SoundInCode target_death_ghost{"target_death_ghost"};
inline const SoundInCode target_death_owl{"target_death_owl"};
inline const SoundInCode target_death_penguin{"target_death_penguin"};
inline const SoundInCode target_death_prop_explosive{"target_death_prop_explosive"};
inline const SoundInCode target_death_prop_metal{"target_death_prop_metal"};
inline const SoundInCode target_death_prop_stone{"target_death_prop_stone"};
inline const SoundInCode target_death_prop_wood{"target_death_prop_wood"};
inline const SoundInCode target_death_rabbit{"target_death_rabbit"};
inline const SoundInCode target_death_skeleton{"target_death_skeleton"};
// A longer name is a key of its own, not a variant of the shorter one. Content that has
// `target_death_spider` must still supply the orange, purple and red sounds under their full
// names.
inline const SoundInCode target_death_spider{"target_death_spider"};
inline const SoundInCode target_death_spider_orange{"target_death_spider_orange"};
inline const SoundInCode target_death_spider_purple{"target_death_spider_purple"};
inline const SoundInCode target_death_spider_red{"target_death_spider_red"};
// The spelling is part of the key. Changing the quoted text means changing the content's entry
// along with it, whereas the identifier alone affects nothing but the code that uses it.
inline const SoundInCode target_death_werwelf{"target_death_werwelf"};
inline const SoundInCode target_death_zombie{"target_death_zombie"};
inline const SoundInCode target_death_zombie_bouncy{"target_death_zombie_bouncy"};
inline const SoundInCode target_death_zombie_elder{"target_death_zombie_elder"};
inline const SoundInCode target_death_zombina{"target_death_zombina"};
inline const SoundInCode target_hit_bone{"target_hit_bone"};
inline const SoundInCode target_hit_glass{"target_hit_glass"};
inline const SoundInCode target_hit_metal{"target_hit_metal"};
inline const SoundInCode target_hit_shield{"target_hit_shield"};
inline const SoundInCode target_hit_squish{"target_hit_squish"};
inline const SoundInCode target_hit_stone{"target_hit_stone"};
inline const SoundInCode target_hit_wood{"target_hit_wood"};
inline const SoundInCode target_spawn_egg{"target_spawn_egg"};
inline const SoundInCode target_special_bartender_hit{"target_special_bartender_hit"};
inline const SoundInCode target_special_bartender_pound{"target_special_bartender_pound"};
inline const SoundInCode target_special_whaley_hit{"target_special_whaley_hit"};
// The start of a round is a sound, but `timer_round_end` is an audio event. This one is for the
// play methods and the other for `FireCustomEvent`.
inline const SoundInCode timer_round_start{"timer_round_start"};
inline const SoundInCode ui_button{"ui_button"};
inline const SoundInCode ui_cash_register{"ui_cash_register"};
inline const SoundInCode ui_challenge_complete{"ui_challenge_complete"};
inline const SoundInCode ui_error{"ui_error"};
inline const SoundInCode ui_idlecoin{"ui_idlecoin"};
inline const SoundInCode ui_level_select_hit{"ui_level_select_hit"};
inline const SoundInCode ui_level_select_rise{"ui_level_select_rise"};
inline const SoundInCode ui_menu_forward_whoosh_in{"ui_menu_forward_whoosh_in"};
inline const SoundInCode ui_ready{"ui_ready"};
inline const SoundInCode ui_unready{"ui_unready"};
inline const SoundInCode ui_wheel_spin{"ui_wheel_spin"};
} // namespace sounds

namespace songs {
// Songs are for `TriggerPlaylistClip` and `IsSongPlaying`. The latter compares the whole text with
// the current song's name, so `music_load` does not match a song called `music_load_2`.
inline const SongInCode music_load{"music_load"};
inline const SongInCode music_lobby{"music_lobby"};
inline const SongInCode music_menu{"music_menu"};
inline const SongInCode music_summary{"music_summary"};
} // namespace songs

namespace audioEvents {
// Events are for `FireCustomEvent`, which can also delay them and give them an origin object.
// Since an event fires once a frame, two callers that share a name in one frame get a single
// firing; the second attempt is reported only if it asked for `logDupe`.
inline const AudioEventInCode ion_vol_down{"ion_vol_down"};
inline const AudioEventInCode ion_vol_down_end{"ion_vol_down_end"};
inline const AudioEventInCode music_bg_start{"music_bg_start"};
// An event, though it shares its stem with the song `music_load`. It has to be fired, not passed
// to `TriggerPlaylistClip`; the same goes for `music_lobby_stop` and the song `music_lobby`.
inline const AudioEventInCode music_load_stop{"music_load_stop"};
inline const AudioEventInCode music_lobby_stop{"music_lobby_stop"};
inline const AudioEventInCode music_stop_after_current{"music_stop_after_current"};
inline const AudioEventInCode player_portal_go{"player_portal_go"};
inline const AudioEventInCode player_portal_go_levelpicker{"player_portal_go_levelpicker"};
inline const AudioEventInCode player_spawn_lobby{"player_spawn_lobby"};
inline const AudioEventInCode player_spawn_menu{"player_spawn_menu"};
inline const AudioEventInCode player_speech_hit{"player_speech_hit"};
inline const AudioEventInCode slime_rolloff{"slime_rolloff"};
inline const AudioEventInCode slime_rolloff_end{"slime_rolloff_end"};
// This is an event with its own key, separate from the sound `powerup_box_get`. `StopAllOfSound`
// takes the sound's name, not this one.
inline const AudioEventInCode stop_powerup_box_get{"stop_powerup_box_get"};
inline const AudioEventInCode timer_round_end{"timer_round_end"};
inline const AudioEventInCode vol_bartender_mute_hit{"vol_bartender_mute_hit"};
inline const AudioEventInCode vol_bartender_round_end{"vol_bartender_round_end"};
inline const AudioEventInCode vol_bartender_unmute_hit{"vol_bartender_unmute_hit"};
inline const AudioEventInCode vol_unmute_buses_all{"vol_unmute_buses_all"};
inline const AudioEventInCode volume_exciter_kill{"volume_exciter_kill"};
inline const AudioEventInCode volume_music_duck_exciter{"volume_music_duck_exciter"};
inline const AudioEventInCode volume_music_unduck_exciter{"volume_music_unduck_exciter"};
inline const AudioEventInCode web_rolloff{"web_rolloff"};
inline const AudioEventInCode web_rolloff_end{"web_rolloff_end"};
} // namespace audioEvents

} // namespace game
