/*
 * Builds the grid of web tabs against columns, which are either the web spaces or the teachers'
 * profiles, and applies the clicks made on it. The rows come from walking the option tree under a
 * space's tab bar, and each cell says whether the tab can be changed and whether it is published.
 * To apply changes, the composition is read again inside a table bracket, the whole batch is tried
 * on that copy, and options are written only if the result is admitted. Spaces store a published
 * state, while teachers' profiles store the opposite, "NonPublie", under the profile's ident.
 */
#include "tables/web/CompositionEspacesWeb.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleProfilsCompoWeb = 2;

// A tab node met under a space's tab bar.
struct NoeudCompoWeb {
    uint32_t Ident = 0;
    int Profondeur = 0;
    bool EstOnglet = false;
    // The option record's index, compared with the Onglet_ constants. Rows are matched across
    // spaces by this number, as each space has its own nodes; it stays 0 when the node's record is
    // not found.
    uint32_t Onglet = 0;
};

struct ProfilCompoWeb {
    // Rights and options are looked up by ident, except the right to enter absences, which takes
    // the record number; both are kept for that reason.
    uint32_t Ident = 0;
    uint32_t Numero = 0;
    std::string Nom;
};

bool EstNomOngletCompoWeb(const ShortString<30>& nom) {
    ShortString<30> b;
    b.Affecter("Onglet");
    return ComparerChaineCourte(&nom, &b, sizeof b) == 0;
}

// The configurable tab nodes of a space, in the walk's order.
std::vector<NoeudCompoWeb> NoeudsEspaceCompoWeb(uint32_t espace) {
    std::vector<NoeudCompoWeb> noeuds;
    const uint32_t barre = OngletEspace(espace, 0);
    if (!barre) return noeuds;
    OptionsPublicationParcourirDescendants(barre, [&](uint32_t ident, int profondeur) {
        // A node left out returns the same value as one that is kept, so the walk itself goes on
        // unchanged.
        if (LireBooleenOption(ident, "NonConfigurable", 0)) return false;
        NoeudCompoWeb n;
        n.Ident = ident;
        n.Profondeur = profondeur;
        if (TTableStockage* t = UniteOptionsPublication().Table()) {
            // The lookup moves the cursor of the options table in the middle of a walk over that
            // same table; the position is restored before the walk resumes.
            TPositionSauvee position(t);
            if (OptionsPublicationExiste(ident, {}, 0)) {
                n.EstOnglet = EstNomOngletCompoWeb(OptionPublicationCourante().Nom);
                n.Onglet = OptionPublicationCourante().Indice;
            }
        }
        noeuds.push_back(n);
        return false;
    });
    return noeuds;
}

std::string CouleurCompoWeb(uint32_t noeud, const char* nom) {
    return OptionsPublicationLireTexte(web::kGenreCouleur, noeud, nom, 0);
}

// The menu bar's colour: the tab bar's own "CouleurFond" where the tree holds one, else the space's
// background colour (the default options declare only the latter).
std::string CouleurBarreCompoWeb(uint32_t espace) {
    const uint32_t barre = OngletEspace(espace, 0);
    bool propre = false;
    if (TTableStockage* t = UniteOptionsPublication().Table(); t && barre) {
        TPositionSauvee position(t);
        propre = OptionsPublicationExiste(barre, "CouleurFond", 0);
    }
    if (propre) return CouleurCompoWeb(barre, "CouleurFond");
    const uint32_t noeud = OptionsPublicationNoeud(0, "Espace", espace);
    return noeud ? CouleurCompoWeb(noeud, "Couleur_Fond") : std::string();
}

LigneCompositionWeb LigneCompoWeb(const NoeudCompoWeb& n) {
    LigneCompositionWeb l;
    l.Premier = n.Profondeur == 0;
    l.Onglet = n.Onglet;
    // The label is read through the node's catalogue entry, whereas flags and colours are read on
    // the node itself.
    l.Libelle = OptionsPublicationLireTraduction(OngletCatalogueDuNoeud(n.Ident), {}, 0);
    l.JamaisPublie = LireBooleenOption(n.Ident, "OngletJamaisPublie", 0);
    l.AvecParametres = LireBooleenOption(n.Ident, "AvecParametres", 0);
    l.CouleurSelectionFond = CouleurCompoWeb(n.Ident, "CouleurSelection_Fond");
    l.CouleurSelectionTexte = CouleurCompoWeb(n.Ident, "CouleurSelection_Texte");
    l.CouleurActifFond = CouleurCompoWeb(n.Ident, "CouleurActif_Fond");
    l.CouleurActifTexte = CouleurCompoWeb(n.Ident, "CouleurActif_Texte");
    return l;
}

std::vector<ProfilCompoWeb> ProfilsCompoWeb() {
    std::vector<ProfilCompoWeb> profils;
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (!t) return profils;
    ParcourirIndex(
        t, kIndexLibelleProfilsCompoWeb, false, false, [] { return true; }, [] { return true; },
        [&] {
            const AutorisationProfesseur& r = AutorisationProfCourante();
            profils.push_back({r.Ident, StockageNumeroRecordCourant(t), r.Libelle.Texte()});
            return false;
        });
    return profils;
}

bool AutoriseProfilCompoWeb(const ProfilCompoWeb& p, const NoeudCompoWeb& n) {
    // Nodes not named "Onglet" carry no right of their own and are open to every profile, as are
    // the tabs the switch does not list. Marks and report cards depend on one and the same right.
    if (!n.EstOnglet) return true;
    switch (n.Onglet) {
    case Onglet_Releve:
    case Onglet_Bulletin: return AutorisationProfConsulterNotesWebParIdent(p.Ident) != 0;
    case Onglet_Saisie_AppreciationsGenerales: return AutorisationProfSaisirAppreciationsGeneralesWebParIdent(p.Ident) != 0;
    case Onglet_Saisie_CahierDeTextes: return AutorisationProfSaisirCahierTexteWebParIdent(p.Ident) != 0;
    case Onglet_Saisie_Absences: return AutorisationProfSaisirAbsencesWeb(p.Numero) != 0;
    default: return true;
    }
}

// Whether a column keeps what a click may not take away: a published top-level tab, and a
// published sub-tab when it had one.
struct ComptesCompoWeb {
    int Premiers = 0, Sous = 0;
};

std::map<uint32_t, ComptesCompoWeb> ComptesColonnesCompoWeb(const CompositionWeb& c) {
    std::map<uint32_t, ComptesCompoWeb> comptes;
    for (size_t i = 0; i < c.Colonnes.size(); ++i) {
        // The entry is created even for a column with nothing published, and
        // ChangementsAdmisCompoWeb counts on finding it for every key.
        ComptesCompoWeb& k = comptes[c.Colonnes[i].Cle];
        for (const LigneCompositionWeb& l : c.Lignes)
            if (i < l.Publie.size() && l.Publie[i]) (l.Premier ? k.Premiers : k.Sous)++;
    }
    return comptes;
}

// The changes applied to a copy of the composition read now; false when a column would lose its
// last published top-level tab, or its last published sub-tab by a sub-tab's own click (a top-level
// tab unpublished takes its sub-tabs with it, whichever they are).
bool ChangementsAdmisCompoWeb(CompositionWeb c, const std::vector<ChangementCompositionWeb>& changements) {
    // The composition is received by value, so the trial never reaches the caller's. Only the
    // counts before and after the whole batch are compared: unpublishing a column's sole top-level
    // tab is admitted if the same batch publishes another one there.
    const auto avant = ComptesColonnesCompoWeb(c);
    std::set<uint32_t> premierRetire;
    for (const ChangementCompositionWeb& ch : changements) {
        for (size_t i = 0; i < c.Colonnes.size(); ++i) {
            if (c.Colonnes[i].Cle != ch.Cle) continue;
            for (LigneCompositionWeb& l : c.Lignes) {
                if (l.Onglet != ch.Onglet || i >= l.Publie.size() || !l.Modifiable[i]) continue;
                // Tested before the cell is overwritten, because it needs the former state: a
                // top-level tab that was already unpublished does not excuse the loss of the last
                // sub-tab.
                if (l.Premier && l.Publie[i] && !ch.Publie) premierRetire.insert(ch.Cle);
                l.Publie[i] = ch.Publie;
            }
        }
    }
    const auto apres = ComptesColonnesCompoWeb(c);
    for (const auto& [cle, k] : avant) {
        const ComptesCompoWeb& a = apres.at(cle);
        // A column that had no published top-level tab to begin with is not refused, otherwise no
        // change to it could ever pass.
        if (k.Premiers > 0 && a.Premiers == 0) return false;
        if (k.Sous > 0 && a.Sous == 0 && !premierRetire.count(cle)) return false;
    }
    return true;
}

} // namespace

// A range test that relies on the numbering of the space constants. The loops that use it try 0 to
// 5, so a space numbered above 5 would be neither counted nor given a column.
bool EspaceComposable(uint32_t espace) { return espace >= kEspaceParents && espace <= kEspaceAcademies; }

uint32_t NombreEspacesComposables() {
    uint32_t n = 0;
    for (uint32_t e = 0; e <= 5; ++e) n += EspaceComposable(e) ? 1 : 0;
    return n;
}

uint32_t NombreProfilsProfesseurs() {
    TTableStockage* t = UniteAutorisationsProf().Table();
    return t ? AutorisationsProfCompter() : 0;
}

bool OngletAutoriseParProfil(uint32_t identProfil, uint32_t onglet) {
    for (const ProfilCompoWeb& p : ProfilsCompoWeb())
        if (p.Ident == identProfil) return AutoriseProfilCompoWeb(p, {0, 0, true, onglet});
    return false;
}

CompositionWeb DonnerCompositionEtablissement() {
    CompositionWeb c;
    c.Modification = AccesEnModification();
    std::vector<uint32_t> espaces;
    for (uint32_t e = 0; e <= 5; ++e)
        if (EspaceComposable(e)) espaces.push_back(e);
    // Every column holds the rows of the first space's walk; a tab another space lacks stays
    // unchangeable and unpublished there.
    const std::vector<NoeudCompoWeb> noeuds = NoeudsEspaceCompoWeb(espaces.front());
    for (const NoeudCompoWeb& n : noeuds) c.Lignes.push_back(LigneCompoWeb(n));
    for (LigneCompositionWeb& l : c.Lignes) {
        // All the cells are set to 0 before any column is filled, so every row has one cell per
        // space even where that space lacks the tab. The first space gives the rows, so at least
        // one space must be composable.
        l.Modifiable.assign(espaces.size(), 0);
        l.Publie.assign(espaces.size(), 0);
    }
    for (size_t i = 0; i < espaces.size(); ++i) {
        c.Colonnes.push_back({espaces[i], {}});
        // the preview shows the first column's tabs in their space's colours: its bar too
        if (i == 0) c.CouleurBarre = CouleurBarreCompoWeb(espaces[i]);
        const std::vector<NoeudCompoWeb> ceux = i == 0 ? noeuds : NoeudsEspaceCompoWeb(espaces[i]);
        for (const NoeudCompoWeb& n : ceux) {
            auto l = std::find_if(c.Lignes.begin(), c.Lignes.end(), [&](const LigneCompositionWeb& x) { return x.Onglet == n.Onglet; });
            // A tab that the first space does not have gets no row and is passed over.
            if (l == c.Lignes.end()) continue;
            l->Modifiable[i] = !LireBooleenOption(n.Ident, "NonEditable", 0);
            l->Publie[i] = OptionsPublicationLirePublie(n.Ident, {}, 0);
        }
    }
    return c;
}

CompositionWeb DonnerCompositionProfesseurs() {
    CompositionWeb c;
    c.Modification = AccesEnModification();
    const std::vector<ProfilCompoWeb> profils = ProfilsCompoWeb();
    // Without profiles there are no columns, and the rows are left out as well; only Modification
    // is filled in.
    if (profils.empty()) return c;
    const std::vector<NoeudCompoWeb> noeuds = NoeudsEspaceCompoWeb(kEspaceProfesseurs);
    c.CouleurBarre = CouleurBarreCompoWeb(kEspaceProfesseurs);
    for (const NoeudCompoWeb& n : noeuds) {
        LigneCompositionWeb l = LigneCompoWeb(n);
        l.Modifiable.assign(profils.size(), 0);
        l.Publie.assign(profils.size(), 0);
        c.Lignes.push_back(std::move(l));
    }
    for (size_t i = 0; i < profils.size(); ++i) {
        const ProfilCompoWeb& p = profils[i];
        c.Colonnes.push_back({p.Ident, p.Nom});
        // The right to the teachers' space governs the whole column: without it every cell is
        // closed and unpublished, whatever the finer rights say.
        const bool espace = AutorisationProfEspaceProfParIdent(p.Ident) != 0;
        for (size_t r = 0; r < noeuds.size(); ++r) {
            const bool accessible = espace && AutoriseProfilCompoWeb(p, noeuds[r]);
            c.Lignes[r].Modifiable[i] = accessible;
            // Row r and node r go together, since the rows were built in the order of the nodes.
            // The option is a negative one: an accessible tab with "NonPublie" at false shows as
            // published, and an inaccessible one shows as unpublished whatever the option holds.
            c.Lignes[r].Publie[i] = accessible && !LireBooleenOption(noeuds[r].Ident, "NonPublie", p.Ident);
        }
    }
    return c;
}

bool AppliquerModificationsEtablissement(const std::vector<ChangementCompositionWeb>& changements) {
    // Having nothing to apply counts as success; false is kept for a batch the check refuses.
    if (changements.empty() || !UniteOptionsPublication().Table()) return true;
    // the bracket brings the other stations' changes in before the check
    TCrochetTable crochet;
    // The whole batch is judged before the first write, so a refused one leaves the options as
    // they were.
    if (!ChangementsAdmisCompoWeb(DonnerCompositionEtablissement(), changements)) return false;
    for (const ChangementCompositionWeb& ch : changements) {
        if (!EspaceComposable(ch.Cle)) continue;
        // The column key is the space's number, not a node; the space's node is found first, then
        // the tab beneath it, and a change whose node is missing is passed over.
        const uint32_t espace = OptionsPublicationNoeud(0, "Espace", ch.Cle);
        const uint32_t onglet = espace ? OptionsPublicationChercherDescendant(espace, "Onglet", ch.Onglet) : 0;
        if (onglet) OptionsPublicationEcrirePublie(ch.Publie, onglet, {}, 0, true);
    }
    return true;
}

bool AppliquerModificationsProfesseurs(const std::vector<ChangementCompositionWeb>& changements) {
    if (changements.empty() || !UniteOptionsPublication().Table()) return true;
    TCrochetTable crochet;
    if (!ChangementsAdmisCompoWeb(DonnerCompositionProfesseurs(), changements)) return false;
    const uint32_t espace = OptionsPublicationNoeud(0, "Espace", kEspaceProfesseurs);
    if (!espace) return true;
    for (const ChangementCompositionWeb& ch : changements) {
        const uint32_t onglet = OptionsPublicationChercherDescendant(espace, "Onglet", ch.Onglet);
        // Here the key is a profile's ident. The value is written inverted, Publie true becoming
        // "NonPublie" false, and only where the option already exists for that profile.
        if (onglet && OptionsPublicationExiste(onglet, "NonPublie", ch.Cle))
            EcrireBooleenOption(!ch.Publie, onglet, "NonPublie", ch.Cle);
    }
    return true;
}

std::string NomCourtProfilWeb(const std::string& nom) {
    // Names under four characters stay whole, as the short form is itself four long: "Abcdef"
    // becomes "Ab.f". Two names with the same first two and last characters give the same short
    // form.
    if (nom.size() < 4) return nom;
    return nom.substr(0, 2) + "." + nom.back();
}

} // namespace tvl
