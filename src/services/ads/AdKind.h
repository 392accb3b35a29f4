/*
 * Tells apart the two kinds of advertisement, loaded and shown separately.
 */
#pragma once

enum class AdKind { Interstitial, Rewarded };
