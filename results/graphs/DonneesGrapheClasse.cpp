/*
 * Turns a selection of classes, or of pupils within them, into two global tables that column,
 * entry and axis accessors then read for the graphs. A build empties the previous result, stores
 * the new selection, then has service lists made and walks their rows. Each row is filed by
 * find-or-create under its reference subject, then its class or group, then its subject label,
 * then its main service, so rows met again merge into the results table. The accessors sort and
 * filter the tables afresh at each call and return pointers into them, which a rebuild or clearing
 * makes invalid. Period counts and labels depend on the stored selection, so it is set before any
 * row is walked.
 */
#include "results/graphs/DonneesGrapheClasse.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "results/graphs/OptionsGraphe.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauResultats.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

TGraphesAffiches GraphesAffiches;
std::vector<TEnregistrementGrapheResultats> TableGrapheResultats;
std::vector<TEnregistrementGrapheEvolution> TableGrapheEvolution;
std::vector<TNote> MoyennesGeneralesClasseGraphe;
std::vector<TNote> MoyennesGeneralesEleveGraphe;

namespace {

constexpr std::array<uint32_t, 7> kPaletteDGC = {0x00FFFF, 0x00FF00, 0xFF66FF, 0xFFFF00, 0x00CCFF, 0xFF99CC, 0x6666FF};
constexpr uint32_t kCouleurGroupeDGC = 0xEAEAEA;
// Larger than any position in a class selection, so groups sort behind the classes.
constexpr uint32_t kCleTriGroupeDGC = 0x7FFFFFFF;

// What the last build was for.
struct EtatDGC {
    std::vector<uint32_t> Classes, Eleves;
    int Periodes = 0;
} etatDGC;

// Marks lie below the first code, so one comparison separates a real mark from a code such as "no
// value".
bool NumeriqueDGC(TNote n) { return n < kPremierCodeRepartition; }

// The texts are single-byte (code page 1252): the first n bytes are the first n characters.
std::string PremiersCaracteresDGC(const std::string& texte, size_t n) { return texte.substr(0, n); }

// The average of a list of averages: rules applied, coefficients 1.00, no rounding, over 20.
TNote MoyenneDeListeDGC(const std::vector<TNote>& valeurs) {
    TListeNotes l;
    ListeNotesInitialiser(l);
    for (TNote v : valeurs) ListeNotesAjouter(v, kNoteUn, false, false, false, kNoteVingt, false, l);
    const TNote m = ListeNotesCalculerMoyenne(l, true, kNoteUn, kNoteUn, 0, kNoteVingt);
    ListeNotesLiberer(l);
    return m;
}

// 1-based so that 0 can mean absent: in {12, 7}, 7 gives 2 and 9 gives 0. It serves both as a
// membership test and as the rank that picks a colour or a sort key.
uint32_t PositionDGC(const std::vector<uint32_t>& v, uint32_t x) {
    const auto p = std::find(v.begin(), v.end(), x);
    return p == v.end() ? 0 : uint32_t(p - v.begin() + 1);
}

// A class without a record or without a level gives an empty set.
std::set<uint32_t> MetaMatieresAfficheesDGC(uint32_t classe) {
    uint32_t niveau = 0;
    if (auto c = LireEnregistrement<Classe>(classe)) niveau = c->Niveau;
    std::vector<uint32_t> metas;
    if (niveau) NiveauCollecterMetaMatieresAffichees(niveau, metas);
    return {metas.begin(), metas.end()};
}

// The calculation runs with the class as current record and fills three averages; the third is the
// one kept. It starts as kNoteSansValeur, which is what comes back if nothing is calculated.
TNote MoyenneGeneraleClasseDGC(const ContexteCalcul& k, uint32_t classe, const std::set<uint32_t>& metas) {
    TNote b = kNoteSansValeur, t = kNoteSansValeur, p = kNoteSansValeur;
    SurEnregistrement(UniteClasses(), classe, [&] { CalculerMoyennesClasseMetaMatiere(k, metas, 0, b, t, p); });
    return p;
}

// What a build shares with its steps.
struct ConstructionDGC {
    // Taken once at the start of a build, so the rows share the same period and mode; the
    // evolution derives its own contexts from it.
    ContexteCalcul Contexte;
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Eleves;  // empty in class mode
    uint32_t NiveauCommun = 0;
    uint8_t GenreAffiche = 0;
    int Periodes = 0;
    double DebutAnnee = 0, FinAnnee = 0;
};

void RemplirMetaMatiereDGC(uint32_t meta, TypeInfosMetaMatiere& infos) {
    // Reset first: a number without a record keeps its number, with an empty name and colour 0.
    infos = {};
    infos.Numero = meta;
    if (auto m = LireEnregistrement<MetaMatiere>(meta)) {
        infos.Couleur = m->Couleur;
        infos.Nom = PremiersCaracteresDGC(m->Nom.Texte(), 30);
    }
}

// The level of the service and its classes' average in the reference subject, while the option is on.
void RemplirNiveauDGC(const ContexteCalcul& k, uint32_t service, uint32_t meta, TypeInfosNiveau& infos) {
    infos = {};
    if (!OptionGrapheActive(kOptionGrapheMoyenneNiveau)) return;
    uint32_t niveau = 0;
    // The level is read from the service itself, since a group's row may carry no class to take it
    // from.
    SurEnregistrement(UniteServices(), service, [&] { niveau = ServiceDonnerNiveau(); });
    if (!niveau) return;
    infos.Niveau = niveau;
    SurEnregistrement(UniteNiveaux(), niveau, [&] {
        infos.Libelle = PremiersCaracteresDGC(NiveauCourant().Nom.Texte(), 10);
        TNote b = kNoteSansValeur, t = kNoteSansValeur, p = kNoteSansValeur;
        CalculerMoyennesClassesMatiere(k, meta, 0, b, t, p);
        infos.MoyenneNiveau = p;
    });
}

// A pupil's average in the row's service, as the selected pupils' values take it.
TNote ValeurEleveDGC(const ContexteCalcul& k, const ConstructionDGC& c, uint32_t eleve, uint32_t service, uint32_t classeService,
                     bool facultatif) {
    TNote v;
    // Mode 1 takes averages over the year, which need a class even where the row has none; the
    // other modes accept the row's class as it is, 0 included.
    if (k.Mode == 1) {
        uint32_t classe = classeService;
        // For a row without class, the first class found for the pupil from the start of the year
        // to 364 days later stands in, or 0 if he has none.
        if (!classe) {
            const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, c.DebutAnnee, c.DebutAnnee + 364);
            classe = classes.empty() ? 0 : classes.front();
        }
        v = MoyennesEleveServiceAnnee(k, eleve, service, 0, classe).Ponderee;
    } else {
        v = MoyennesEleveService(k, eleve, service, 0, classeService, true, false).Ponderee;
    }
    // An optional subject counts only above ten: 10.00 becomes "no value" while 10.01 stays. Codes
    // are greater than any mark and pass through unchanged.
    if (facultatif && v <= kNoteDix) v = kNoteSansValeur;
    return v;
}

// The pupil follows the main service, or one of its sub-services, over the period shown.
bool SuitServiceDGC(const ConstructionDGC& c, uint32_t eleve, uint32_t principal) {
    const double debut = c.Contexte.Periodes.Selection.DateDebut, fin = c.Contexte.Periodes.Selection.DateFin;
    // The main service is tried first; its sub-services are collected only when this fails.
    if (EleveSuitServiceEntreDates(eleve, principal, 0, debut, fin)) return true;
    const std::vector<uint32_t> sous = NumerosDuParcours(UniteServices(), [&](RappelService r, void* d) {
        SurEnregistrement(UniteServices(), principal, [&] { ServiceParcourirSousServices(r, d); });
    });
    // The main service is skipped if the traversal reports it, having been tested already.
    return std::any_of(sous.begin(), sous.end(), [&](uint32_t s) { return s != principal && EleveSuitServiceEntreDates(eleve, s, 0, debut, fin); });
}

// What the pupil traversal hands to AjouterEleveDGC through its untyped pointer. It points at the
// caller's context and list, so it must not outlive the traversal.
struct PassageElevesDGC {
    const ContexteCalcul* Contexte;
    uint32_t Service, Classe;
    TListeNotes* Liste;
    bool Facultatif;
};

// Called once per pupil of the service, on the current pupil: no pupil number is passed. Year or
// period averages are chosen by mode as in ValeurEleveDGC, but here the optional flag goes to the
// list instead of being applied to the value.
bool AjouterEleveDGC(void* d) {
    PassageElevesDGC& p = *static_cast<PassageElevesDGC*>(d);
    TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
    if (p.Contexte->Mode == 1)
        CalculerMoyennesEleveServiceAnnee(*p.Contexte, p.Service, 0, p.Classe, nullptr, brute, ponderee, troisieme);
    else
        CalculerMoyennesEleveService(*p.Contexte, p.Service, 0, p.Classe, true, false, brute, ponderee, troisieme);
    ListeNotesAjouter(ponderee, kNoteUn, false, p.Facultatif, false, kNoteVingt, false, *p.Liste);
    return false;
}

// The entry of a row: its class's or group's pupils' averages, and the selected pupils' own.
TypeInfosMoyennesService EntreeDGC(const ConstructionDGC& c, const LigneService& ligne, uint32_t principal) {
    TypeInfosMoyennesService e;
    e.ServicePrincipal = principal;
    const ContexteCalcul& k = c.Contexte;
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    // A group's row passes class 0 even if it still carries a class number.
    PassageElevesDGC p{&k, ligne.Service, ligne.Groupe ? 0u : ligne.Classe, &liste, ligne.Facultatif != 0};
    SurEnregistrement(UniteServices(), ligne.Service, [&] {
        ServiceParcourirEleves(AjouterEleveDGC, &p, k.Periodes.Selection.DateDebut, k.Periodes.Selection.DateFin);
    });
    // The distribution reads the list, so it has to come before the release below.
    CalculerRepartitionNotes(e.Repartition, ligne.Facultatif != 0, liste);
    ListeNotesLiberer(liste);
    for (size_t i = 0; i < c.Eleves.size(); ++i) {
        const uint32_t eleve = c.Eleves[i];
        // A pupil who does not follow the service is left out, so his index in the entry can
        // differ from his rank in the selection.
        if (!SuitServiceDGC(c, eleve, principal)) continue;
        TypeInfosEleveGraphe v;
        std::string nom;
        LireNomPrenomEleve(eleve, nom);
        v.Nom = PremiersCaracteresDGC(nom, 25);
        // The colour follows the selection rank, not the index in the entry: the third selected
        // pupil keeps the third colour even where the first two are absent.
        v.Couleur = CouleurRangGraphe(uint32_t(i + 1));
        v.Eleve = eleve;
        v.Valeur = ValeurEleveDGC(k, c, eleve, ligne.Service, ligne.Classe, ligne.Facultatif != 0);
        e.Eleves.push_back(std::move(v));
    }
    return e;
}

// The class or group average must be a mark. If selected pupils follow the service, at least one
// of them must have a mark too; an entry without pupils is judged on its average alone.
bool EntreeAValeurDGC(const TypeInfosMoyennesService& e) {
    if (!NumeriqueDGC(e.Repartition.Moyenne)) return false;
    if (e.Eleves.empty()) return true;
    return std::any_of(e.Eleves.begin(), e.Eleves.end(), [](const TypeInfosEleveGraphe& v) { return NumeriqueDGC(v.Valeur); });
}

// One entry with a value is enough for the subject, and one such subject for its resource;
// ParcourirLignesDGC builds the record's Vide flag on this chain.
bool MatiereAValeurDGC(const TypeInfosMatiere& m) { return std::any_of(m.Entrees.begin(), m.Entrees.end(), EntreeAValeurDGC); }

bool RessourceAValeurDGC(const TypeInfosRessource& r) { return std::any_of(r.Matieres.begin(), r.Matieres.end(), MatiereAValeurDGC); }

// Gives the main service's number, or the service's own when it has no parent, so that a main
// service and its sub-services share one key.
uint32_t PrincipalDGC(uint32_t service) {
    uint32_t pere = service;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    return pere ? pere : service;
}

// The row in the resource: its subject by label, its main service's entry once.
void AjouterLigneDGC(const ConstructionDGC& c, const LigneService& ligne, TypeInfosRessource& r) {
    // the row's subject, a sub-service's being its main service's: one subject for both
    const std::string libelle = ligne.Matiere ? LireLibelleMatiere(ligne.Matiere) : std::string();
    // The short label falls back on the full one when the subject has no code.
    std::string court = LireCodeMatiere(ligne.Matiere);
    if (court.empty()) court = libelle;
    // The label is the key, so two subject records with the same label share one subject here.
    auto m = std::find_if(r.Matieres.begin(), r.Matieres.end(), [&](const TypeInfosMatiere& x) { return x.Libelle == libelle; });
    const bool nouvelle = m == r.Matieres.end();
    // A new subject is built aside and joins the resource only once it has an entry, so a resource
    // never holds an empty subject.
    TypeInfosMatiere neuve;
    TypeInfosMatiere& cible = nouvelle ? neuve : *m;
    if (nouvelle) {
        neuve.Libelle = libelle;
        neuve.LibelleCourt = court;
    }
    const uint32_t principal = PrincipalDGC(ligne.Service);
    // The first row kept for a main service provides its figures; later rows of the same one, a
    // sub-service's for instance, are skipped without recalculation.
    const bool existe = std::any_of(cible.Entrees.begin(), cible.Entrees.end(),
                                    [&](const TypeInfosMoyennesService& e) { return e.ServicePrincipal == principal; });
    if (!existe) {
        TypeInfosMoyennesService e = EntreeDGC(c, ligne, principal);
        // An entry whose average is a code is dropped. Its main service then still counts as
        // absent, so a later row can supply it.
        if (NumeriqueDGC(e.Repartition.Moyenne)) cible.Entrees.push_back(std::move(e));
    }
    if (nouvelle && !neuve.Entrees.empty()) r.Matieres.push_back(std::move(neuve));
}

void AfficheEtOrdreDGC(const ConstructionDGC& c, uint32_t meta, uint8_t& affiche, int32_t& ordre) {
    // Shown, at order 0, are the values in place before the link of the classes' common level is
    // read.
    bool a = true;
    ordre = 0;
    LienNiveauMetaMatiere(c.NiveauCommun, meta, ordre, a);
    affiche = a ? 1 : 0;
}

// A subject without a record gives 0, so such rows gather under one record numbered 0.
uint32_t MetaMatiereLigneDGC(const LigneService& ligne) {
    if (auto m = LireEnregistrement<Matiere>(ligne.Matiere)) return m->MetaMatiere;
    return 0;
}

// The row's periods for the single selected pupil.
void AjouterEvolutionDGC(const ConstructionDGC& c, const LigneService& ligne, uint32_t meta) {
    auto r = std::find_if(TableGrapheEvolution.begin(), TableGrapheEvolution.end(),
                          [&](const TEnregistrementGrapheEvolution& x) { return x.MetaMatiere.Numero == meta; });
    if (r == TableGrapheEvolution.end()) {
        TEnregistrementGrapheEvolution n;
        RemplirMetaMatiereDGC(meta, n.MetaMatiere);
        AfficheEtOrdreDGC(c, meta, n.Affiche, n.Ordre);
        TableGrapheEvolution.push_back(std::move(n));
        // The push may have moved the table's storage, so the iterator is taken again.
        r = TableGrapheEvolution.end() - 1;
    }
    TypeInfosServiceEleve s;
    s.ServicePrincipal = PrincipalDGC(ligne.Service);
    SurEnregistrement(UniteServices(), s.ServicePrincipal, [&] { ServiceLibelleMatiere(s.Matiere); });
    // The number of codes matches c.Periodes, 3 for scheme 1 and 2 for scheme 2. The caller rules
    // out a count of 0, so the index below stays in range.
    const std::vector<uint32_t> codes = c.GenreAffiche == 1 ? std::vector<uint32_t>{kPeriodeT1, kPeriodeT2, kPeriodeT3}
                                                             : std::vector<uint32_t>{kPeriodeS1, kPeriodeS2};
    for (int i = 0; i < c.Periodes; ++i) {
        // the period given as a context of its own: the period shown stays as it is
        const ContexteCalcul k = ContexteCalculPeriode(c.Contexte, c.Contexte.Mode, codes[size_t(i)]);
        TypeInfosPeriodeGraphe p;
        LibellePeriodeGraphe(i, p.Libelle);
        // front() relies on the caller's condition that exactly one pupil is selected.
        p.Valeur = ValeurEleveDGC(k, c, c.Eleves.front(), ligne.Service, ligne.Classe, ligne.Facultatif != 0);
        s.Periodes.push_back(std::move(p));
    }
    r->Services.push_back(std::move(s));
    // Worked out again over all the services after each row: a single value below the threshold
    // makes the record non-empty, whichever service it belongs to.
    r->Vide = 1;
    for (const TypeInfosServiceEleve& x : r->Services)
        for (const TypeInfosPeriodeGraphe& p : x.Periodes)
            if (p.Valeur < 0xFFF4) r->Vide = 0;
}

void ParcourirLignesDGC(const ConstructionDGC& c, const std::vector<LigneService>& lignes) {
    for (const LigneService& ligne : lignes) {
        // Rows the service list does not mark as kept leave no trace, not even an empty record.
        if (!ligne.Gardee) continue;
        const uint32_t meta = MetaMatiereLigneDGC(ligne);
        auto r = std::find_if(TableGrapheResultats.begin(), TableGrapheResultats.end(),
                              [&](const TEnregistrementGrapheResultats& x) { return x.MetaMatiere.Numero == meta; });
        if (r == TableGrapheResultats.end()) {
            TEnregistrementGrapheResultats n;
            // Level, name, display flag and order are set once, from the row that creates the
            // record; later rows only add resources to it.
            RemplirNiveauDGC(c.Contexte, PrincipalDGC(ligne.Service), meta, n.Niveau);
            RemplirMetaMatiereDGC(meta, n.MetaMatiere);
            AfficheEtOrdreDGC(c, meta, n.Affiche, n.Ordre);
            TableGrapheResultats.push_back(std::move(n));
            r = TableGrapheResultats.end() - 1;
        }
        auto res = std::find_if(r->Ressources.begin(), r->Ressources.end(), [&](const TypeInfosRessource& x) {
            // A group is recognised by its number alone. A class matches only resources with
            // Groupe 0, so a group that also carries that class number is never taken for the
            // class.
            return ligne.Groupe ? x.Groupe == ligne.Groupe : (x.Groupe == 0 && x.Classe == ligne.Classe);
        });
        if (res == r->Ressources.end()) {
            TypeInfosRessource n;
            n.Groupe = ligne.Groupe;
            n.Classe = ligne.Classe;
            if (ligne.Groupe) {
                n.Couleur = kCouleurGroupeDGC;
                SurEnregistrement(UniteGroupes(), ligne.Groupe, [&] { n.Nom = GroupeCourant().Nom.Texte(); });
            } else {
                // The colour comes from the class's place in the selection, so a class looks the
                // same in every column.
                n.Couleur = CouleurRangGraphe(PositionDGC(c.Classes, ligne.Classe));
                n.Nom = ligne.TexteClasseGroupe;
            }
            AjouterLigneDGC(c, ligne, n);
            // A new resource is kept only if the row gave it an entry with a mark; otherwise a
            // later row of the same class or group starts it again. The record itself stays, with
            // Vide at 1.
            if (!n.Matieres.empty() && !n.Matieres.front().Entrees.empty() &&
                NumeriqueDGC(n.Matieres.front().Entrees.front().Repartition.Moyenne))
                r->Ressources.push_back(std::move(n));
        } else {
            AjouterLigneDGC(c, ligne, *res);
        }
        r->Vide = std::any_of(r->Ressources.begin(), r->Ressources.end(), RessourceAValeurDGC) ? 0 : 1;
        // The evolution needs exactly one pupil and a scheme whose period count is known.
        if (c.Eleves.size() == 1 && c.Periodes > 0) AjouterEvolutionDGC(c, ligne, meta);
    }
}

// Classes in selection order, then groups; a class-and-group row counts as its group's service.
std::vector<LigneService> LignesPreparees(const ConstructionDGC& c) {
    struct Rangee {
        uint32_t Cle;
        LigneService Ligne;
    };
    std::vector<Rangee> v;
    // Copied on purpose: the row is changed below and the shared service list must stay as it is.
    for (LigneService l : ListeServices().Lignes) {
        uint32_t cle = l.Groupe ? kCleTriGroupeDGC : PositionDGC(c.Classes, l.Classe);
        if (l.Classe != 0 && l.Groupe != 0)
            SurEnregistrement(UniteServices(), l.Service, [&] {
                // Moves the current record to the group's service, whose number is then read. If
                // there is none to go to, the row keeps its own service and class.
                if (!ServiceAllerAuServiceDuGroupe()) return;
                l.Service = NumeroCourant(UniteServices());
                l.Classe = 0;
            });
        v.push_back({cle, std::move(l)});
    }
    // Stable, so rows of one class, and the groups among themselves, keep the list's order. With
    // classes {40, 12} selected, rows of 40 have key 1, those of 12 key 2, and groups follow.
    std::stable_sort(v.begin(), v.end(), [](const Rangee& a, const Rangee& b) { return a.Cle < b.Cle; });
    std::vector<LigneService> lignes;
    for (Rangee& r : v) lignes.push_back(std::move(r.Ligne));
    return lignes;
}

// The display flag outweighs emptiness, which outweighs the order number. Usable records thus form
// an unbroken run at the front, which ColonnesDGC relies on.
int ComparerOrdreDGC(uint8_t affA, uint8_t videA, int32_t ordreA, uint8_t affB, uint8_t videB, int32_t ordreB) {
    if (affA != affB) return affA > affB ? -1 : 1;
    if (videA != videB) return videA < videB ? -1 : 1;
    if (ordreA != ordreB) return ordreA < ordreB ? -1 : 1;
    return 0;
}

template <class T>
std::vector<const T*> OrdreDGC(const std::vector<T>& table) {
    std::vector<const T*> v;
    // The pointers lead into the table itself and hold only until it is next changed.
    for (const T& r : table) v.push_back(&r);
    // Stable, so records equal on all three criteria keep their creation order.
    std::stable_sort(v.begin(), v.end(), [](const T* a, const T* b) {
        return ComparerOrdreDGC(a->Affiche, a->Vide, a->Ordre, b->Affiche, b->Vide, b->Ordre) < 0;
    });
    return v;
}

template <class T>
std::vector<const T*> ColonnesDGC(const std::vector<T>& table) {
    std::vector<const T*> v = OrdreDGC(table);
    // Cutting at the first unusable record loses nothing, given the sort: shown and filled, shown
    // and empty, hidden and filled leaves just the first.
    const auto fin = std::find_if(v.begin(), v.end(), [](const T* r) { return r->Vide || !r->Affiche; });
    v.erase(fin, v.end());
    return v;
}

// Whole points between two marks, the hundredths dropped.
int EcartEntierDGC(TNote a, TNote b) {
    // The subtraction is done in hundredths because units alone would mislead: 12.00 against 10.50
    // is 150 hundredths, so 1 whole point, where the units differ by 2.
    const int ca = NoteUnites(a) * 100 + NoteCentiemes(a), cb = NoteUnites(b) * 100 + NoteCentiemes(b);
    return std::abs(ca - cb) / 100;
}

} // namespace

// Position 1 takes entry 0 and position 8 comes round to entry 0 again. Testing 0 apart keeps the
// unsigned subtraction from wrapping.
uint32_t CouleurRangGraphe(uint32_t position) { return kPaletteDGC[size_t((position == 0 ? 0 : position - 1) % kPaletteDGC.size())]; }

// Empties the two tables only; the general averages and the stored selection remain.
void InitialiserTablesGraphe() {
    TableGrapheResultats.clear();
    TableGrapheEvolution.clear();
}

// Also forgets the selection, so the class and pupil lists read as empty and the period count as 0
// until the next build.
void LibererTablesGraphe() {
    InitialiserTablesGraphe();
    MoyennesGeneralesClasseGraphe.clear();
    MoyennesGeneralesEleveGraphe.clear();
    etatDGC = {};
}

// A swap, so a second call with the same holder puts the first state back. The tables are not
// touched here and have to be set aside separately.
void EchangerEtatConstructionGraphe(TEtatConstructionGraphe& etat) {
    std::swap(etatDGC.Classes, etat.Classes);
    std::swap(etatDGC.Eleves, etat.Eleves);
    std::swap(etatDGC.Periodes, etat.Periodes);
}

// A reference to the live state, not a copy: the next build or release changes what it shows.
const std::vector<uint32_t>& ClassesDonneesGraphe() { return etatDGC.Classes; }
const std::vector<uint32_t>& ElevesDonneesGraphe() { return etatDGC.Eleves; }

void ConstruireDonneesGraphe(const std::vector<uint32_t>& eleves) {
    ConstruireDonneesGraphe(SelectionRessources[kVueRessourceClasses].OrdreSelection(), eleves);
}

void ConstruireDonneesGraphe(const std::vector<uint32_t>& classes, const std::vector<uint32_t>& eleves) {
    // This empties the stored selection before the arguments are read, so the lists passed in must
    // not be those returned by ClassesDonneesGraphe or ElevesDonneesGraphe.
    LibererTablesGraphe();
    ConstructionDGC c;
    c.Contexte = ContexteCalculAffiche();
    // Zeros and repeats are dropped and the first occurrence keeps its place: {5, 0, 5, 9} becomes
    // {5, 9}. Colours and sort keys depend on these positions.
    for (uint32_t x : classes)
        if (x && PositionDGC(c.Classes, x) == 0) c.Classes.push_back(x);
    for (uint32_t x : eleves)
        if (x && PositionDGC(c.Eleves, x) == 0) c.Eleves.push_back(x);
    // Stored before any row is handled, because LibellePeriodeGraphe reads the classes from here
    // while the evolution is being filled.
    etatDGC.Classes = c.Classes;
    etatDGC.Eleves = c.Eleves;
    c.GenreAffiche = c.Contexte.Periodes.GenreAffiche;
    c.Periodes = c.GenreAffiche == 1 ? 3 : c.GenreAffiche == 2 ? 2 : 0;
    etatDGC.Periodes = c.Periodes;
    // The tables stay empty in this case, but the selection and period count are already recorded.
    if (c.Classes.empty() || !UniteServices().Table()) return;
    c.NiveauCommun = NiveauCommunClasses(c.Classes);
    AnneeScolaire(c.DebutAnnee, c.FinAnnee);
    const double debut = c.Contexte.Periodes.Selection.DateDebut, fin = c.Contexte.Periodes.Selection.DateFin;
    TListeServices liste;
    TListeServicesPropre propre(liste);
    GardeFiguresClasses gardeFigures;
    if (c.Eleves.empty()) {
        std::vector<TNote> generales;
        for (uint32_t classe : c.Classes) generales.push_back(MoyenneGeneraleClasseDGC(c.Contexte, classe, MetaMatieresAfficheesDGC(classe)));
        // Class mode stores a single value, the average of the selected classes' general averages,
        // and leaves the pupils' list empty.
        MoyennesGeneralesClasseGraphe.push_back(MoyenneDeListeDGC(generales));
        ConstruireListeServices(c.Contexte.Periodes, kListeParClasses, c.Classes, false, 0);
        ParcourirLignesDGC(c, LignesPreparees(c));
    } else {
        for (uint32_t eleve : c.Eleves) {
            std::vector<TNote> classesG, elevesG;
            for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, debut, fin)) {
                // Of the classes the pupil belonged to during the period, only the selected ones
                // count.
                if (PositionDGC(c.Classes, classe) == 0) continue;
                const std::set<uint32_t> metas = MetaMatieresAfficheesDGC(classe);
                classesG.push_back(MoyenneGeneraleClasseDGC(c.Contexte, classe, metas));
                elevesG.push_back(MoyennesEleveMetaMatieres(c.Contexte, eleve, metas, 0, classe).Ponderee);
                // The list is made for all the selected pupils on each turn, so the same rows can
                // return; the results table recognises their entries and does not add them twice.
                ConstruireListeServices(c.Contexte.Periodes, kListeParEleves, c.Eleves, false, classe);
                ParcourirLignesDGC(c, LignesPreparees(c));
            }
            // Pushed even for a pupil in none of the selected classes, so that index i in both
            // lists stays the i-th selected pupil.
            MoyennesGeneralesClasseGraphe.push_back(MoyenneDeListeDGC(classesG));
            MoyennesGeneralesEleveGraphe.push_back(MoyenneDeListeDGC(elevesG));
        }
    }
}

std::vector<const TEnregistrementGrapheResultats*> OrdreGrapheResultats() { return OrdreDGC(TableGrapheResultats); }
std::vector<const TEnregistrementGrapheEvolution*> OrdreGrapheEvolution() { return OrdreDGC(TableGrapheEvolution); }
int NombreColonnesGraphe() { return int(ColonnesDGC(TableGrapheResultats).size()); }
int NombreColonnesEvolution() { return int(ColonnesDGC(TableGrapheEvolution).size()); }

const TEnregistrementGrapheResultats* ColonneGraphe(int colonne) {
    // The columns are sorted and filtered again on each call; a loop over many columns does better
    // to take the list once, as AxesGraphe does.
    const auto v = ColonnesDGC(TableGrapheResultats);
    return colonne >= 0 && colonne < int(v.size()) ? v[size_t(colonne)] : nullptr;
}

const TEnregistrementGrapheEvolution* ColonneEvolution(int colonne) {
    const auto v = ColonnesDGC(TableGrapheEvolution);
    return colonne >= 0 && colonne < int(v.size()) ? v[size_t(colonne)] : nullptr;
}

int CalculerNombreLignesEcart() {
    int dessous = 0, dessus = 0;
    auto garder = [&](TNote v, TNote reference) {
        const int e = EcartEntierDGC(v, reference);
        // A value equal to its reference counts on the upper side, with a gap of 0.
        if (v < reference) dessous = std::max(dessous, e);
        else dessus = std::max(dessus, e);
    };
    for (const TEnregistrementGrapheResultats* r : ColonnesDGC(TableGrapheResultats))
        for (const TypeInfosRessource& res : r->Ressources)
            for (const TypeInfosMatiere& m : res.Matieres)
                for (const TypeInfosMoyennesService& e : m.Entrees) {
                    if (!e.Eleves.empty()) {
                        // Pupils are measured against their class or group average. It needs no
                        // test here, since AjouterLigneDGC keeps only entries whose average is a
                        // mark.
                        for (const TypeInfosEleveGraphe& v : e.Eleves)
                            if (NumeriqueDGC(v.Valeur)) garder(v.Valeur, e.Repartition.Moyenne);
                    } else if (NumeriqueDGC(e.Repartition.Moyenne) && NumeriqueDGC(r->Niveau.MoyenneNiveau)) {
                        // a level without average (a code) is no reference: it would open hundreds of lines
                        garder(e.Repartition.Moyenne, r->Niveau.MoyenneNiveau);
                    }
                }
    // The larger side sets both halves, which keeps the zero line in the middle: gaps of 3 below
    // and 5 above give 2 x 5 + 4 = 14 lines.
    return 2 * std::max(dessous, dessus) + 4;
}

// The position in this flat list is the index EntreeColonne expects. An invalid column gives an
// empty list.
std::vector<TEntreeGraphe> EntreesColonneGraphe(int colonne) {
    std::vector<TEntreeGraphe> v;
    const TEnregistrementGrapheResultats* r = ColonneGraphe(colonne);
    if (!r) return v;
    for (const TypeInfosRessource& res : r->Ressources)
        for (const TypeInfosMatiere& m : res.Matieres)
            for (const TypeInfosMoyennesService& e : m.Entrees) v.push_back({&res, &m, &e});
    return v;
}

int NombreEntreesColonne(int colonne) { return int(EntreesColonneGraphe(colonne).size()); }

TEntreeGraphe EntreeColonne(int colonne, int entree) {
    const auto v = EntreesColonneGraphe(colonne);
    return entree >= 0 && entree < int(v.size()) ? v[size_t(entree)] : TEntreeGraphe{};
}

int CompterObjetsGraphe(int colonne) {
    int n = 0;
    // Entries with 2, 0 and 1 pupils make 2 + 1 + 1 = 4 bars.
    for (const TEntreeGraphe& e : EntreesColonneGraphe(colonne)) n += e.Service->Eleves.empty() ? 1 : int(e.Service->Eleves.size());
    return n;
}

// Entries without pupils add nothing here: with 2, 0 and 1 pupils there are 3 values, against 4
// bars in CompterObjetsGraphe.
std::vector<TValeurEleveGraphe> ValeursElevesColonne(int colonne) {
    std::vector<TValeurEleveGraphe> v;
    for (const TEntreeGraphe& e : EntreesColonneGraphe(colonne))
        for (const TypeInfosEleveGraphe& x : e.Service->Eleves) v.push_back({e, &x});
    return v;
}

TValeurEleveGraphe ValeurEleveColonne(int colonne, int rang) {
    const auto v = ValeursElevesColonne(colonne);
    return rang >= 0 && rang < int(v.size()) ? v[size_t(rang)] : TValeurEleveGraphe{};
}

bool EntreeEstDeGroupe(const TEntreeGraphe& entree) { return entree.Ressource && entree.Ressource->Groupe != 0; }

std::vector<TAxeGraphe> AxesGraphe() {
    std::vector<TAxeGraphe> v;
    // Taken from the same table in the same order as EntreesColonneGraphe uses, so index c names
    // the same record in both.
    const auto colonnes = ColonnesDGC(TableGrapheResultats);
    for (int c = 0; c < int(colonnes.size()); ++c)
        for (const TEntreeGraphe& e : EntreesColonneGraphe(c))
            if (e.Service->Eleves.empty() || NumeriqueDGC(e.Service->Eleves.front().Valeur)) v.push_back({colonnes[size_t(c)], e});
    return v;
}

int NombreAxesGraphe() { return int(AxesGraphe().size()); }

// An invalid rank gives an axis of null pointers. The functions below test for them and answer
// with an empty text, 0 or kNoteSansValeur.
TAxeGraphe AxeGraphe(int rang) {
    const auto v = AxesGraphe();
    return rang >= 0 && rang < int(v.size()) ? v[size_t(rang)] : TAxeGraphe{};
}

std::string LibelleAxe(int rang) {
    const TAxeGraphe a = AxeGraphe(rang);
    return a.Entree.Matiere ? a.Entree.Matiere->Libelle : std::string();
}

uint32_t CouleurFontAxe(int rang) { return EntreeEstDeGroupe(AxeGraphe(rang).Entree) ? 0xFF0000 : 0; }

uint32_t CouleurAxe(int rang) {
    const TAxeGraphe a = AxeGraphe(rang);
    return a.Enregistrement ? a.Enregistrement->MetaMatiere.Couleur : 0;
}

TNote ValeurClasseAxe(int rang) {
    const TAxeGraphe a = AxeGraphe(rang);
    return a.Entree.Service ? a.Entree.Service->Repartition.Moyenne : kNoteSansValeur;
}

TNote ValeurEleveAxe(int rang) {
    const TAxeGraphe a = AxeGraphe(rang);
    // An entry without pupils, as in class mode, gives kNoteSansValeur.
    return a.Entree.Service && !a.Entree.Service->Eleves.empty() ? a.Entree.Service->Eleves.front().Valeur : kNoteSansValeur;
}

int NombrePeriodesEvolution() { return etatDGC.Periodes; }

void LibellePeriodeGraphe(int rang, std::string& texte) {
    texte.clear();
    if (etatDGC.Classes.empty()) return;
    uint8_t genre = 0;
    // The label follows the first class's own scheme, whereas the number of periods follows the
    // scheme displayed.
    if (auto c = LireEnregistrement<Classe>(etatDGC.Classes.front())) genre = c->GenreNotation;
    static const char* const trimestres[] = {"TvlAffResultatClasseGraphiqueT1", "TvlAffResultatClasseGraphiqueT2",
                                             "TvlAffResultatClasseGraphiqueT3"};
    // With trimesters a rank outside 0 to 2 leaves the text empty; with semesters any rank other
    // than 0 gives the second one's label.
    if (genre == 1 && rang >= 0 && rang < 3) texte = TraduireCle(trimestres[rang]);
    else if (genre == 2) texte = TraduireCle(rang == 0 ? "TvlAffResultatClasseGraphiqueS1" : "TvlAffResultatClasseGraphiqueS2");
    texte = PremiersCaracteresDGC(texte, 20);
}

std::vector<TypeInfosPeriodeGraphe> PeriodesColonneEvolution(int colonne) {
    std::vector<TypeInfosPeriodeGraphe> v;
    // Services are laid end to end: two services over three trimesters give six values, the second
    // service starting at index 3. An invalid column gives none.
    if (const TEnregistrementGrapheEvolution* r = ColonneEvolution(colonne))
        for (const TypeInfosServiceEleve& s : r->Services) v.insert(v.end(), s.Periodes.begin(), s.Periodes.end());
    return v;
}

} // namespace tvl
