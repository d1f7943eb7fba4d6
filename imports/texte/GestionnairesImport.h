#pragma once
// How the text import assistant reaches the handlers of a data kind, and the state of the running
// pass that the assistant, the value stores and the kinds' handlers share.
//
// The kind idents and the pass's state (TEtatPasseImport, EtatPasseImport) are declared with the
// line records (imports/texte/LignesImport.h), which the value stores fill.
//
// A kind registers its handlers under its ident. The assistant hangs them on that kind's component:
// its own common start (CommencerPasseImport, then the base's bracket and mark) before the kind's
// SurDebutImport, the kind's SurDebutDeLigne, SurFinDeLigne and SurColonneNonDefinie as they are,
// the kind's SurFinImport before its common end. A real pass reads every line first: the kind's
// SurFinDeLigne only keeps the line (Lignes); its SurFinImport applies them all, then opens the
// correspondence and update screens. When it ends with Abandonnee set (the reading stopped or was
// refused, Arrêter, a refused screen), or throws, the assistant brings the base back to its mark;
// otherwise it shows the end message of MessageFin and the report Bilan.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imports/texte/LignesImport.h"
#include "imports/texte/VclImportExport.h"

namespace tvl {


// The common start of every pass: the counters to 0, line 1, no preview column, the kind and its
// catalogue entry, preview or real run from the component, the kept lines, report and end message
// emptied. The separator of groups comes from the catalogue.
void CommencerPasseImport(TVyxFichierImport& composant, int32_t genre);

struct TGestionnairesImport {
    TVyxFichierImport::TLigneEvent SurDebutImport, SurDebutDeLigne, SurFinDeLigne, SurFinImport;
    TVyxFichierImport::TCelluleEvent SurColonneNonDefinie; // empty for the kinds that have none
};

// A kind's handlers under its ident (registered at the imports folder's start).
void EnregistrerGestionnairesImport(int32_t genre, TGestionnairesImport gestionnaires);
// nullptr when the kind has no handlers yet.
const TGestionnairesImport* GestionnairesImport(int32_t genre);

} // namespace tvl
