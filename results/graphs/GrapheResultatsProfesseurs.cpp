/*
 * Builds the results-by-teacher data in ResultatsProfesseursGraphe and answers lookups in it by
 * column and object position. CalculerResultatsProfesseurs turns the services list into ranked
 * rows, makes each row's service current and lets AjouterServiceCourantGRP file it under its
 * reference subject, level and teacher. On the way EntreeServiceGRP collects the pupils' averages
 * and passes them to CalculerRepartitionNotes. The lookups flatten that tree afresh through
 * ColonnesGRP, so positions and returned pointers hold only until the next rebuild or release.
 */
#include "results/graphs/GrapheResultatsProfesseurs.h"

#include <algorithm>
#include <array>

#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

std::vector<TMetaMatiereResultatsProfesseurs> ResultatsProfesseursGraphe;

namespace {

// yellow, green, pink, cyan, orange, lavender, salmon
constexpr std::array<uint32_t, 7> kPaletteGRP = {0x00FFFF, 0x00FF00, 0xFF66FF, 0xFFFF00, 0x00CCFF, 0xFF99CC, 0x6666FF};

// One column of the graph: a level of a record with data.
struct ColonneGRP {
    const TMetaMatiereResultatsProfesseurs* Meta = nullptr;
    const TNiveauResultatsProfesseurs* Niveau = nullptr;
};

// Records with data first, each group in creation order.
std::vector<ColonneGRP> ColonnesGRP() {
    // The pointers aim into ResultatsProfesseursGraphe, so this list must not outlive a change to
    // that vector. A record without levels adds no column in either pass.
    std::vector<ColonneGRP> c;
    for (int avecDonnees = 1; avecDonnees >= 0; --avecDonnees)
        for (const TMetaMatiereResultatsProfesseurs& m : ResultatsProfesseursGraphe)
            if ((m.SansDonnees == 0) == bool(avecDonnees))
                for (const TNiveauResultatsProfesseurs& n : m.Niveaux) c.push_back({&m, &n});
    return c;
}

struct ObjetGRP {
    const TEnseignantResultatsProfesseurs* Enseignant = nullptr;
    const TypeInfosService* Service = nullptr;
};

// Counts objet down through the teachers' services: with teachers holding 2 and 3 services, object
// 3 passes the first teacher, becomes 1 and gives the second teacher's second service. An unknown
// column or an objet out of range gives two null pointers.
ObjetGRP ObjetGRPDe(int colonne, int objet) {
    const TNiveauResultatsProfesseurs* n = NiveauColonne(colonne);
    if (!n || objet < 0) return {};
    for (const TEnseignantResultatsProfesseurs& e : n->Enseignants) {
        if (objet < int(e.Services.size())) return {&e, &e.Services[size_t(objet)]};
        objet -= int(e.Services.size());
    }
    return {};
}

// Travels through the untyped pointer of ServiceParcourirEleves to AjouterEleveGRP. It only
// borrows the context and the list, which EntreeServiceGRP keeps alive during the traversal.
struct PassageElevesGRP {
    const ContexteCalcul* Contexte;
    uint32_t Service, Classe;
    TListeNotes* Liste;
};

bool AjouterEleveGRP(void* d) {
    PassageElevesGRP& p = *static_cast<PassageElevesGRP*>(d);
    TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
    // Mode 1 goes through the Annee calculation, the other modes through the plain one; of the
    // three results only ponderee is kept.
    if (p.Contexte->Mode == 1)
        CalculerMoyennesEleveServiceAnnee(*p.Contexte, p.Service, 0, p.Classe, nullptr, brute, ponderee, troisieme);
    else
        CalculerMoyennesEleveService(*p.Contexte, p.Service, 0, p.Classe, true, false, brute, ponderee, troisieme);
    ListeNotesAjouter(ponderee, kNoteUn, false, false, false, kNoteVingt, false, *p.Liste);
    return false;
}

// The service entry of the current service: its pupils' averages over its group or its class.
TypeInfosService EntreeServiceGRP(const ContexteCalcul& k, const LigneService& ligne) {
    // The label and the traversal are given no service number: the caller must already have made
    // ligne.Service the current record. The list can be freed before returning because the
    // distribution holds plain counts and values, nothing of the list.
    TypeInfosService s;
    s.Service = ligne.Service;
    ServiceLibelleMatiere(s.LibelleMatiere);
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    PassageElevesGRP p{&k, ligne.Service, ligne.Classe, &liste};
    ServiceParcourirEleves(AjouterEleveGRP, &p, k.Periodes.Selection.DateDebut, k.Periodes.Selection.DateFin);
    CalculerRepartitionNotes(s.Repartition, false, liste);
    ListeNotesLiberer(liste);
    return s;
}

bool MoyenneNiveauAfficheeGRP() { return Configuration.GraphesMoyenneNiveau != 0 && !ModeEnseignant(); }

// A teacher entry holding the service entry, empty when the entry has no numeric average.
TEnseignantResultatsProfesseurs EnseignantGRP(uint32_t professeur, uint32_t rang, const ContexteCalcul& k, const LigneService& ligne) {
    TEnseignantResultatsProfesseurs e;
    e.Professeur = professeur;
    e.Couleur = CouleurRangProfesseur(rang);
    TypeInfosService s = EntreeServiceGRP(k, ligne);
    // Values from 0xFFF3 up are codes, such as the 0xFFFE of a service without average. The entry
    // then comes back without services, and the caller must test for that before keeping it.
    if (s.Repartition.Moyenne < kPremierCodeRepartition) e.Services.push_back(std::move(s));
    return e;
}

// The row's service is the services table's current record.
void AjouterServiceCourantGRP(const ContexteCalcul& k, const LigneService& ligne, uint32_t rang) {
    const uint32_t meta = ServiceDonnerMetaMatiere();
    const uint32_t niveauService = ServiceDonnerNiveau();
    auto r = std::find_if(ResultatsProfesseursGraphe.begin(), ResultatsProfesseursGraphe.end(),
                          [&](const TMetaMatiereResultatsProfesseurs& m) { return m.MetaMatiere == meta; });
    // The first row met for a reference subject creates its record, so the order of the rows fixes
    // the order of the columns. The record stays in the vector, with SansDonnees at 1, even if its
    // rows bring no numeric average.
    if (r == ResultatsProfesseursGraphe.end()) {
        TMetaMatiereResultatsProfesseurs m;
        m.MetaMatiere = meta;
        SurEnregistrement(UniteMetaMatieres(), meta, [&] {
            m.Couleur = MetaMatiereCourante().Couleur;
            m.Nom = MetaMatiereCourante().Nom.Texte().substr(0, 30);
        });
        ResultatsProfesseursGraphe.push_back(std::move(m));
        // push_back may have moved the vector's storage, so the iterator is taken again.
        r = ResultatsProfesseursGraphe.end() - 1;
    }
    auto n = std::find_if(r->Niveaux.begin(), r->Niveaux.end(),
                          [&](const TNiveauResultatsProfesseurs& x) { return x.Niveau == niveauService; });
    if (n == r->Niveaux.end()) {
        TNiveauResultatsProfesseurs nouveau;
        if (MoyenneNiveauAfficheeGRP() && niveauService != 0) {
            nouveau.Niveau = niveauService;
            SurEnregistrement(UniteNiveaux(), niveauService, [&] {
                nouveau.Nom = NiveauCourant().Nom.Texte().substr(0, 10);
                TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
                CalculerMoyennesClassesMatiere(k, meta, 0, brute, troisieme, ponderee);
                nouveau.MoyenneNiveau = ponderee;
            });
        }
        TEnseignantResultatsProfesseurs e = EnseignantGRP(ligne.Professeur, rang, k, ligne);
        // Leaving here drops the new level, so no column exists without a service, and SansDonnees
        // keeps the value it had.
        if (e.Services.empty()) return;
        nouveau.Enseignants.push_back(std::move(e));
        r->Niveaux.push_back(std::move(nouveau));
    } else {
        auto e = std::find_if(n->Enseignants.begin(), n->Enseignants.end(),
                              [&](const TEnseignantResultatsProfesseurs& x) { return x.Professeur == ligne.Professeur; });
        if (e == n->Enseignants.end()) {
            TEnseignantResultatsProfesseurs nouveau = EnseignantGRP(ligne.Professeur, rang, k, ligne);
            if (!nouveau.Services.empty()) n->Enseignants.push_back(std::move(nouveau));
        } else {
            // A teacher already in the level keeps one entry and one colour; the service becomes a
            // further object of the same column.
            TypeInfosService s = EntreeServiceGRP(k, ligne);
            if (s.Repartition.Moyenne < kPremierCodeRepartition) e->Services.push_back(std::move(s));
        }
    }
    if (!r->Niveaux.empty()) r->SansDonnees = 0;
}

} // namespace

// Rank 8 gives (8 - 1) mod 7 = 0 and returns to yellow. Rank 0 is treated as rank 1, since the
// unsigned subtraction would wrap round.
uint32_t CouleurRangProfesseur(uint32_t rang) { return kPaletteGRP[size_t((rang == 0 ? 0 : rang - 1) % kPaletteGRP.size())]; }

void LibererResultatsProfesseurs() { ResultatsProfesseursGraphe.clear(); }

void CalculerResultatsProfesseurs() { CalculerResultatsProfesseurs(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection()); }

void CalculerResultatsProfesseurs(const std::vector<uint32_t>& professeurs) {
    // Released before the tests, so that an empty selection leaves an empty graph rather than the
    // previous one.
    LibererResultatsProfesseurs();
    if (professeurs.empty() || !UniteServices().Table()) return;
    const ContexteCalcul k = ContexteCalculAffiche();
    ConstruireListeServices(k.Periodes, kListeParProfesseurs, professeurs, false, 0);
    // Each row by its teacher's rank in the selection; a class's share of a group service counts as
    // the whole group's service.
    struct LigneRang {
        uint32_t Rang;
        LigneService Ligne;
    };
    std::vector<LigneRang> lignes;
    for (LigneService l : ListeServices().Lignes) {
        if (l.SousService) continue;
        const auto p = std::find(professeurs.begin(), professeurs.end(), l.Professeur);
        // A teacher outside the selection ranks after it: with 3 selected, rank 4.
        const uint32_t rang = p == professeurs.end() ? uint32_t(professeurs.size() + 1) : uint32_t(p - professeurs.begin() + 1);
        if (l.Classe != 0 && l.Groupe != 0)
            SurEnregistrement(UniteServices(), l.Service, [&] {
                // If the move to the group's service fails, the row keeps its own service and
                // class. Otherwise the number is read after the move, and Classe goes to 0 so that
                // the averages are not limited to one class.
                if (!ServiceAllerAuServiceDuGroupe()) return;
                l.Service = NumeroCourant(UniteServices());
                l.Classe = 0;
            });
        // the group's service reached from a class and listed itself is drawn once
        if (std::any_of(lignes.begin(), lignes.end(), [&](const LigneRang& x) { return x.Ligne.Service == l.Service && x.Ligne.Professeur == l.Professeur; }))
            continue;
        lignes.push_back({rang, std::move(l)});
    }
    // The sort is stable so that one teacher's services keep the order of the services list.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneRang& a, const LigneRang& b) { return a.Rang < b.Rang; });
    GardeMoyennesEleves gardeMoyennes;
    for (const LigneRang& l : lignes) SurEnregistrement(UniteServices(), l.Ligne.Service, [&] { AjouterServiceCourantGRP(k, l.Ligne, l.Rang); });
}

int NombreColonnesResultats() { return int(ColonnesGRP().size()); }

int NombreObjetsColonne(int colonne) {
    const TNiveauResultatsProfesseurs* n = NiveauColonne(colonne);
    int total = 0;
    if (n)
        for (const TEnseignantResultatsProfesseurs& e : n->Enseignants) total += int(e.Services.size());
    return total;
}

const TMetaMatiereResultatsProfesseurs* MetaMatiereColonne(int colonne) {
    // The bounds are tested on a list built at this call, so an index kept from before a rebuild
    // gives null or another column, not a dangling pointer.
    const std::vector<ColonneGRP> c = ColonnesGRP();
    return colonne >= 0 && colonne < int(c.size()) ? c[size_t(colonne)].Meta : nullptr;
}

const TNiveauResultatsProfesseurs* NiveauColonne(int colonne) {
    const std::vector<ColonneGRP> c = ColonnesGRP();
    return colonne >= 0 && colonne < int(c.size()) ? c[size_t(colonne)].Niveau : nullptr;
}

const TypeInfosService* ServiceObjet(int colonne, int objet) { return ObjetGRPDe(colonne, objet).Service; }

const TEnseignantResultatsProfesseurs* EnseignantObjet(int colonne, int objet) { return ObjetGRPDe(colonne, objet).Enseignant; }

bool ServiceObjetAvecGroupe(int colonne, int objet) {
    const TypeInfosService* s = ServiceObjet(colonne, objet);
    bool groupe = false;
    if (s) SurEnregistrement(UniteServices(), s->Service, [&] { groupe = ServiceCourant().Groupe != 0; });
    return groupe;
}

std::string LibelleClasseOuGroupeObjet(int colonne, int objet) {
    const TypeInfosService* s = ServiceObjet(colonne, objet);
    std::string texte;
    if (!s) return texte;
    uint32_t classe = 0, groupe = 0;
    // Both numbers are copied out first because the names are in other tables. The group wins when
    // the service has both; with neither, the text stays empty.
    SurEnregistrement(UniteServices(), s->Service, [&] {
        classe = ServiceCourant().Classe;
        groupe = ServiceCourant().Groupe;
    });
    if (groupe != 0) SurEnregistrement(UniteGroupes(), groupe, [&] { texte = GroupeCourant().Nom.Texte(); });
    else if (classe != 0) SurEnregistrement(UniteClasses(), classe, [&] { texte = ClasseCourante().Nom.Texte(); });
    return texte;
}

} // namespace tvl
