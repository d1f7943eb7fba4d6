#pragma once
// The letter and SMS columns of the pupil absence grid's list. The list declares them, under its own
// titles; what they show and what a click on them does belongs to communication, which sends the
// letters and the SMS and registers these routines from its module start. Without them the list has
// no such column.
#include <cstdint>
#include <functional>

#include "controls/VclListe.h"

namespace tvl {

struct LigneEvenementEleve;

enum class ColonneEnvoiAbsRet : uint8_t { LettreType, Echeance, EnvoiLettre, SMSType, EnvoiSMS };

struct EnvoisListeAbsRet {
    // The service is set up for the SMS columns (letters need nothing more than the rights).
    std::function<bool()> SMSOfferts;
    // A data cell of an absence or lateness row, already emptied (selected rows keep their colours).
    std::function<void(ColonneEnvoiAbsRet colonne, TVyxCustomList* liste, int col, vcl::TRect& r, const LigneEvenementEleve& ligne,
                       bool choisie)>
        Dessiner;
    // A click or a key on such a cell (the grid's column and row).
    std::function<void(ColonneEnvoiAbsRet colonne, TVyxCustomList* liste, int col, int row, const LigneEvenementEleve& ligne)> Editer;
    // The cell reacts to a click: the list shows the double-click cursor over it.
    std::function<bool(ColonneEnvoiAbsRet colonne, const LigneEvenementEleve& ligne)> Cliquable;
};

// Communication's routines; an empty set removes them (its finalisation). The list takes them at its
// next declaration of columns.
void InscrireEnvoisListeAbsRet(EnvoisListeAbsRet envois);
// Those registered, for a test's guard.
EnvoisListeAbsRet& EnvoisListeAbsRetInscrits();
// Whether the letter columns, and the SMS columns, are declared for the user now.
bool LettresListeAbsRetOffertes();
bool SMSListeAbsRetOfferts();

} // namespace tvl
