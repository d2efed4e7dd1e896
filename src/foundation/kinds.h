#pragma once

#include "engine/kind.h"

namespace kablumers {

/// Every object and family of the game. They are all declared here so that any layer can ask
/// whether one exists, or create one, without including the layer that builds it.
enum class Kind : std::uint16_t {
  // Families. Each object's registration says which it belongs to.
  oPlayerParent,  ///< The active creatures.
  oSolid,         ///< Walls and ceilings.
  oSolidParent,   ///< Ground.
  hazard,
  bulletStopper,
  collector,  ///< Takes gems and disks, and enters the portal.
  gemSmasher,
  decalRemover,
  titleMenu,  ///< The keyboard title menu and its earlier versions.

  // Start-up and overlays
  oNewSetupAndroid,  ///< The phone start-up, which every launch goes through.
  oGameSetup,        ///< The desktop start-up.
  oLanguageSet,
  oScanlines,
  oNewMessenger,
  oMessenger,
  oWhiteOut,
  oFadeIn,
  oScreenshotObject,
  oConsole,
  oSaveNotice,  ///< Tells the player that the save file fails.

  // Stage control and camera
  oKablumerGameController,
  oIndicator,      ///< The marker over the active creature, which the play view follows.
  oFakeIndicator,  ///< What the play view follows while it is dragged.
  oIndicator2,     ///< The cinema camera.
  oCinemaObject,   ///< Cinema mode is on while one exists.

  // Creatures
  oRealPlayer,  ///< The red active creature.
  oPinkPlayer,
  oGreenPlayer,
  oBluePlayer,
  oDeepBluePlayer,
  oDummyParent,  ///< The waiting creatures' family, and by itself a reduced red one.
  oRedDummy,
  oPinkDummy,
  oGreenDummy,
  oBlueDummy,
  oDeepBlueDummy,
  oDummyRealDummy,  ///< A creature frozen by the stage clear.
  oFaceSwitcher,    ///< Turns round the waiting creature that starts on it.
  oKablumerField,
  oKablumerFieldPink,
  oKablumerFieldGreen,
  oKablumerBlockField,
  oKablumerBlockField2,  ///< The deep blue action field.
  object182,             ///< A leftover copy of the blue action field.
  oKablumion,            ///< The red blast.
  oKablumionPink,
  oKablumionGreen,

  // Terrain
  oImpassableBlock,  ///< The 8 px breakable unit, and the family of all that breaks.
  oBlueBlock4,       ///< Breakable, 16 px.
  oBlueBlock16,      ///< Breakable, 32 px.
  oBlueBook64,       ///< Breakable, 64 px.
  oSteelBlock,
  oBigSteelBlock,
  oBlueBlock,  ///< What a blue creature becomes.
  oGreenBlock,
  oDeepBlueBlock,
  oWhiteBlock,     ///< The mirror image of a blue or deep blue creature's block.
  oStartingWhite,  ///< A stage has mirror blocks while one exists.
  object137,       ///< A leftover copy of the green block.
  oParticle,
  oNewParticle,
  oStartingRed,
  oStartingGreen,
  oStartingBlue,
  object199,  ///< A leftover copy of the blue pad.
  oStartingPanel,
  object127,  ///< A leftover copy of the start panel.
  oScreen,    ///< The zone over a pad in which no block can be made.
  oTarget,    ///< The goal.

  // Gems and secrets
  oGemTarget,
  oGemHaver,  ///< The block that holds a gem.
  oGemFlash,  ///< A gem holder disguised as a breakable block.
  oGem,
  oNewGemFlash,  ///< The flash over a slot of the gem goal.
  oRedDiskGrass,
  oBlueDiskNSX,
  oGreenDiskDungeon,
  oBlackDisk1bit,
  oPortalDo,
  oDamnYou,  ///< A cover: the portal opens once every cover has been laid bare.

  // Hazards
  oSpike,
  oSpikeRight,
  object112,  ///< A leftover copy of the spike.
  oTurretBlasterTop,
  oTurretBlasterBottom,
  oTurretBlasterLeft,
  oTurretBlasterRight,
  oBullet,
  oFizzlet,      ///< The wall crawler.
  oFakeFizzlet,  ///< The crawler's deadly follower.
  oRedLazerTop,
  oRedLazerBottom,
  oRedThingerLeft,   ///< The emitter of a horizontal beam.
  oRedThingerRight,  ///< Its receiver.
  oBlueLazerTop,
  oBlueLazerBottom,
  oLazerBit,         ///< A segment of a red vertical beam.
  oLazerBit2,        ///< A segment of a blue beam.
  oLazerBitHBoogie,  ///< A segment of a red horizontal beam.
  oLazerBitH,        ///< A horizontal segment that nothing switches off.
  oSmallLazerBit,
  oSmallLazerBit2,
  oRedButton,
  oBlueButton,
  oRedSwitch,

  // Weather
  oGrassController,
  oWinterController,
  oGrassImage,
  oSnowImage,
  oSnowImageSpecial,
  oClouds,
  oSnowflake,

  // Stage flow
  oChangeRoomObject,
  oWinObject,
  oLevelEnd,  ///< The stage-failed notice.
  oCoinAwardObject,
  oUpdateCoinAward,
  oPauseController,
  oInGameMainMenu,
  oInGameStageSelect,

  // Endings
  oEndGameObjectController,
  oCreditsCredit,
  oStarFieldStar,
  oWrapUpObject,
  oGemEndGame,
  oThe_End_Gems,
  oRedGoblin,  ///< With the next two, the walkers of the gem ending.
  oGreenGoblin,
  oBlueGoblin,
  oFakeGem,
  oKablumersExtendEndObject,

  // Touch screens
  oNewTitleScreenObject,
  oKablumersAre,  ///< The title's picture of what each colour does.
  oNewGameButton,
  oContinueButton,
  oStageSelectButton,
  oOptionsButton,
  oGraphicsButton,
  oKablumersGemsButton,
  oKablumersExtendButton,
  oLevelSelectionMenu,
  oGemLevelRoom,
  oExtendLevelRoom,
  oStandardStageButton,
  oGemStageButton,
  oExtendStageButton,
  oNewLevelTouch,  ///< What the stage list's view follows as it is dragged.
  oLevelTouch,
  oGraphicsAndroidNew,  ///< The graphics screen.
  oGraphicsIndivButton,
  oGraphicsSwitcher,
  oDungeonSwitch,
  oSFXButton,
  oMusicButton,
  oGridButton,
  oFieldButton,
  oScreenButton,  ///< With the next, a switch for the orientation.
  oStatsButton,
  oEraseDataButton,
  oErasePrompt,
  oErasePromptButton,
  oBackButton,

  // Keyboard screens
  oTitleScreenPrelude,
  oTitleScreenTitle,
  oTitleScreenObject,
  oBlueGemHolder,   ///< The creature that runs across the title with a gem.
  oNewLevelSelect,  ///< The stage grid.
  oSpecialObject,   ///< The graphics shop.
  oGemTitle,
  oGemTitleScreenObject,
  oKablumerExtendTitle,
  oJoystickSetup,
  oKeyboardSetup,

  // Superseded objects that live code asks about
  oBuildingRoomObject,  ///< The stage builder.
  oDummyStartingPanel,  ///< The builder's stand-in for the start panel.
  oPauseFlash,          ///< Creatures take no action press while one exists.
  oGreenDummyJump,      ///< A figure of cinema mode.
  oPlayer,              ///< The template kit's player.

  // Superseded pauses and win objects
  oGemPauseController,
  oPauseController2,
  oPauseMenu,   ///< What oPauseController2 opens.
  oPauseMenu4,  ///< A test menu.
  oWinHelper,
  oWinObjectICEBACKUP,

  // Superseded creatures, figures and animations
  oBluePlayerFucked,  ///< A blue creature steered by the numeric keypad.
  object136,          ///< A blue creature from the time of three colours.
  oWhitePlayer,       ///< The blue creature's mirror image.
  oRealPlayerIdle,
  oRealPlayerEmbryo,
  oTitleScreenArrowLeft,
  oBlackIris,
  oBlackIris2,
  oDialogController,

  // Stage builder
  oCursor,
  oBuildingBlockObjects,  ///< The family of the placement dummies.
  oDummy2x2,
  oDummy8x8,
  oDummySteel,
  oDummySpike,
  oDummyTargetPanel,
  oBlueBlockBuilding,
  oBlueBlock4Building,
  oBlueBlock64Building,
  oBigSteelBlockBuilding,
  oSpikeBuilding,
  oStartingPanelBuilding,
  oTargetBuilding,

  // Template kit
  oSpritesy,   ///< The sensor under the player's feet.
  oFistCheck,  ///< The probe over its head.
  oVorstPlayer,
  oStar,  ///< What oVorstPlayer shoots.
  o8DirectionPlayer,
  oPathfinder,
  oHealthController,
  oHealthBarController,
  oGameController,  ///< The score line.
  oGoldHeart,
  oCoin,
  oSemiSolid,      ///< The kit's floors.
  oRealSemiSolid,  ///< A floor that can be dropped through.
  oLadder,
  oHPlatform,
  oVPlatform,
  oBackandForthPlatform,
  oUpandDownPlatform,
  oConveyorRight,
  oConveyorLeft,
  oElevatorObject,
  oElevatorBit,
  oElevatorBitBottom,
  oBox,
  oSurfaceMaster,

  // Superseded menus
  object118,  ///< The first title menu.
  object214,  ///< With the next two, an earlier copy of the title menu.
  object215,
  oTitleScreenObject_old,
  object167,  ///< With the next two, an earlier graphics shop.
  oSpecialObjectWatchYourselfCounselor,
  oSpecialObjectPreFuckery,
  oLevelSelectBackup,
  oLevelSelectObject,     ///< The practice picker.
  oCorvanaJoystickSetup,  ///< With the next, a hold-to-set binding screen.
  oCorvanaKeyboardSetup,
};

}  // namespace kablumers
