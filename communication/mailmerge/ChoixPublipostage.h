#pragma once
// The user's last output choice of a mail merge, print or e-mail, and the default country of letter
// addresses: kept for the run, saved in each base's settings file.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/Stream.h"

namespace tvl {

class TFicheDialoguePublipostage;

extern uint8_t ChoixPublipostageImprimer;  // 1 by default
extern uint8_t ChoixPublipostageEmail;     // 1 by default
extern uint32_t PaysParDefautLettres;      // ident of a country, 0: none

void ChoixPublipostageParDefaut();

// The caller's show and close callbacks get the dialog; the close one runs however it closes.
using RappelDialoguePublipostage = std::function<void(TFicheDialoguePublipostage& fiche)>;
// Creates the dialog with the two callbacks; afficher false answers true without showing it (and
// runs neither callback). Otherwise true when it was closed with OK. The dialog is freed in every case.
bool AfficherDialoguePublipostage(bool afficher, RappelDialoguePublipostage surAffichage,
                                  RappelDialoguePublipostage surFermeture);
// The letter runs' print-or-mail question, its title, group and two choices given as language keys,
// the first choice proposed or not; `premierChoisi` tells whether the first was ticked when it
// closed, however it closed. True when the user went on.
bool DemanderImpressionOuCourriel(const std::string& titre, const std::string& groupe, const std::string& choix0,
                                  const std::string& choix1, bool proposerPremier, bool& premierChoisi);

// The choice's block of the per-base settings file, from a file of that version (four parts): false
// for a file before 5.0.0.0, or when one of its three parts is missing or short, the values then as
// they were (the caller puts the defaults back). A part longer than expected gives its first bytes
// and the rest is skipped.
bool LireChoixPublipostage(rtl::Stream& flux, const uint16_t (&versionFichier)[4]);
void EcrireChoixPublipostage(rtl::Stream& flux);
// The two flags that older sidecar settings files of 5.0.0.0 or later keep as two bytes after the
// print options (VersionFichierAnnexe); an older file, or one cut short, leaves them as they were.
void LireChoixPublipostageAnnexe(rtl::Stream& flux);

constexpr const char* kBlocChoixPublipostage = "ChoixPublipostage";
// Registers the block with the shell; reading it puts the defaults back when it answers false.
void InscrireBlocChoixPublipostage();

void InitialiserChoixPublipostage();
void FinaliserChoixPublipostage();

} // namespace tvl
