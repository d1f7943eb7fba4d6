/*
 * Turns the marks grid into text and puts it on the clipboard. The edit command first ends an
 * entry in progress; otherwise it takes the docked screen's grid, works out which period columns
 * are in view and passes both to the text builder. The lines share one column order: name, net,
 * raw, shown periods, sub-services, tests. A column added to one line therefore has to be added to
 * the others, or the cells no longer stand under their titles.
 */
#include "marks/saisie/CopieTableauNotes.h"

#include <QApplication>
#include <QClipboard>

#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "marks/saisie/EcnAffNote.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "tables/NumerosTables.h"
#include "tables/notes/CopieTableaux.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

std::string NoteCopieeCTN(TNote n) { return NoteEnTexte(n, false, false); }

std::string LibelleMatiereDuServiceCTN(uint32_t service) {
    std::string t;
    SurEnregistrement(UniteServices(), service, [&] { t = LibelleMatiereService(); });
    return t;
}

// The cells under the names, averages and period titles.
std::vector<std::string> CellulesVidesCTN(const std::array<bool, 3>& periodes) {
    // Three blanks stand for name, net and raw average, then one for each shown period: {true,
    // false, true} gives five, so the first sub-service name lands in the sixth cell.
    std::vector<std::string> c(3);
    for (bool p : periodes)
        if (p) c.emplace_back();
    return c;
}

} // namespace

std::optional<std::string> TexteTableauNotes(const GrilleNotes& g, const std::array<bool, 3>& periodes, bool semestres) {
    if (g.Service == 0 || g.Lignes.empty()) return std::nullopt;
    std::string texte;
    std::vector<std::string> c;
    if (!g.Colonnes.empty()) {
        c = {"", TraduireCle("EcnAffNoteCopieMoyenne"), TraduireCle("EcnAffNoteCopieMoyenneBrute")};
        // The third period has a single key; semestres picks between the keys of the first two, so
        // p = 2 gives EcnAffNoteMoyS2 or EcnAffNoteMoyT2.
        for (int p = 1; p <= 3; ++p)
            if (periodes[size_t(p - 1)]) c.push_back(TraduireCle(p == 3 ? "EcnAffNoteMoyT3" : (semestres ? "EcnAffNoteMoyS" : "EcnAffNoteMoyT") + std::to_string(p)));
        for (size_t i = 0; i < g.SousServices.size(); ++i) c.push_back(TraduireCle("EcnAffNoteCopieMoyenneSousService"));
        for (const ColonneDevoirGrille& d : g.Colonnes) c.push_back(TexteDateColonne(d));
    }
    AjouterLigneCopie(c, texte);
    c = CellulesVidesCTN(periodes);
    for (const ColonneSousServiceGrille& s : g.SousServices) c.push_back(s.Nom);
    for (const ColonneDevoirGrille& d : g.Colonnes) c.push_back(LibelleMatiereDuServiceCTN(d.Service));
    AjouterLigneCopie(c, texte);
    c = CellulesVidesCTN(periodes);
    for (const ColonneSousServiceGrille& s : g.SousServices) c.push_back(MoyenneEnTexte(s.Coefficient, true));
    for (const ColonneDevoirGrille& d : g.Colonnes) c.push_back(MoyenneEnTexte(d.Coefficient, true));
    AjouterLigneCopie(c, texte);
    for (size_t i = 0; i < g.Lignes.size(); ++i) {
        // Ordre maps a display position to a row index: with {2, 0, 1} the first pupil copied is
        // row 2. A position past its end falls back to the row of the same index.
        const LigneEleveGrille& l = g.Lignes[i < g.Ordre.size() ? g.Ordre[i] : i];
        c = {l.Nom, NoteCopieeCTN(l.MoyenneNette), NoteCopieeCTN(l.MoyenneBrute)};
        for (size_t p = 0; p < 3; ++p)
            if (periodes[p]) c.push_back(NoteCopieeCTN(l.MoyennesPeriodes[p]));
        for (TNote m : l.MoyennesSousServices) c.push_back(NoteCopieeCTN(m));
        AjouterNotesCellules(l.Notes, c);
        AjouterLigneCopie(c, texte);
    }
    return texte;
}

bool CopierTableauNotesPressePapier() {
    const TFicheAffichageNote* f = FicheAffichageNote;
    if (!f || !EtatNotes.Ancre) return false;
    const bool avecDevoirs = !f->Grille.Colonnes.empty();
    std::array<bool, 3> periodes{};
    // The screen hides its period columns when the grid has no test, whatever its flags say; the
    // same condition here keeps the copy equal to what is shown.
    for (size_t p = 0; p < 3; ++p) periodes[p] = avecDevoirs && f->ColonnesPeriodes[p];
    uint32_t classe = 0;
    SurEnregistrement(UniteServices(), f->Grille.Service, [&] { classe = ServiceCourant().Classe; });
    const bool semestres = GenrePeriodesCalcul(ContexteCalculAffiche(), classe) == 2;
    const std::optional<std::string> texte = TexteTableauNotes(f->Grille, periodes, semestres);
    if (!texte) return false;
    QApplication::clipboard()->setText(vcl::AnsiToQString(*texte));
    return true;
}

void InitialiserCopieTableauNotes() {
    // an entry in progress is only ended: the copy comes with the next command
    RegistreCoquille().AjouterRepondeur("CmdCopierPressePapier", {"FicheAffichageNote", [] { return EtatNotes.Ancre && FicheAffichageNote; },
                                                                  [](int32_t) {
                                                                      if (TerminerSaisieEnCours(false)) return;
                                                                      CopierTableauNotesPressePapier();
                                                                  }});
}

} // namespace tvl
