// Les comptes de l'impression des bulletins : élèves des classes et des groupes, ressources qui ont
// des services, matières des services, et le nombre de documents qu'une impression produira.
#include <set>

#include "controls/NotesPourEcrans.h"
#include "print/NotesPourImpression.h"
#include "print/device/UtilitairesImpression.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {


// Counts the documents a bulletin print will produce, from the chosen document kind, resource and
// scope. NombreDocuments picks the rule and hands over to counts of records, pupils or distinct
// subjects. Many of these counts work on the current record of a table, so the walks make each
// record current before asking. Pupil counts also depend on the printed period, which falls back
// to the school year when it has no dates.
void DatesPeriodeImprimee(double& debut, double& fin) {
    const TPeriodeImprimee p = NotesImpression.Periode();
    debut = p.Debut;
    fin = p.Fin;
    // Only a period with both dates at zero is replaced. Adding 364 makes 365 days with the first
    // one included.
    if (debut == 0 && fin == 0) {
        debut = PremiereDateAnneeRelations();
        fin = debut + 364;
    }
}

namespace {

// Any kind not listed, zero included, gives the classes table.
TTableStockage* TableDeGenre(int32_t genre) {
    switch (genre) {
        case kRessourceMatieres: return UniteMatieres().Table();
        case kRessourceProfesseurs: return UniteProfesseurs().Table();
        case kRessourceGroupes: return UniteGroupes().Table();
        case kRessourceEleves: return UniteEleves().Table();
        default: return UniteClasses().Table();
    }
}

uint32_t NumeroCourant(TTableStockage* t) { return t ? StockageNumeroRecordCourant(t) : 0; }

// Chaque enregistrement de la liste, rendu courant dans sa table ; curseur remis en place.
template <class F>
uint32_t SommeSur(TTableStockage* t, const std::vector<uint32_t>& numeros, F&& compte) {
    // A missing table counts as zero. In the loop below, a number whose record cannot be reached
    // adds nothing, and a number listed twice is counted twice.
    if (!t) return 0;
    TPositionSauvee position(t);
    uint32_t total = 0;
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(t, n)) total += compte();
    return total;
}

// Tous les enregistrements sauf celui par défaut (le premier créé).
uint32_t TousSaufDefaut(TTableStockage* t) {
    // The test for zero matters because the count is unsigned: an empty table would otherwise wrap
    // to a huge number. Five records give 4.
    const uint32_t n = t ? StockageNombreRecords(t) : 0;
    return n > 0 ? n - 1 : 0;
}

uint32_t Extraits(int32_t genre) {
    switch (genre) {
        case kRessourceMatieres: return MatieresCompterExtraites();
        case kRessourceProfesseurs: return ProfesseursCompterExtraits();
        case kRessourceGroupes: return GroupesCompterExtraits();
        case kRessourceClasses: return ClassesCompterExtraites();
        // The fallback here is pupils, unlike TableDeGenre, which falls back to classes.
        default: return ElevesCompterExtraits();
    }
}

uint32_t Selectionnes(const EtatImpressionBulletins& e, int32_t genre) { return static_cast<uint32_t>(e.Selection(genre).size()); }

// Scope 2 is every record but the default one, 1 the extracted ones, and any other value the
// current selection.
uint32_t TousExtraitsSelection(const EtatImpressionBulletins& e, int32_t genre, int32_t portee) {
    if (portee == 2) return TousSaufDefaut(TableDeGenre(genre));
    if (portee == 1) return Extraits(genre);
    return Selectionnes(e, genre);
}

// Les matières distinctes des services qu'une marche rencontre.
template <class Marche>
uint32_t MatieresDistinctes(Marche&& marche) {
    // The set keeps one entry per subject number, so services in subjects 7, 7 and 12 count as 2.
    // It travels through the untyped pointer because the callback captures nothing.
    std::set<uint32_t> matieres;
    marche(
        [](void* d) {
            static_cast<std::set<uint32_t>*>(d)->insert(ServiceCourant().Matiere);
            return false;
        },
        &matieres);
    return static_cast<uint32_t>(matieres.size());
}

// Counts for the current record of the matching table, so the caller must place the cursor first.
// The default branch serves classes and also pupils, for whom the callers walk the classes table.
uint32_t MatieresDeLaRessource(int32_t genre, bool variante) {
    switch (genre) {
        case kRessourceMatieres:
            return variante ? NotesEcrans.MatiereCompterMatieresNotees() : MatiereCompterMatieresServices();
        case kRessourceProfesseurs:
            return variante ? NotesEcrans.ProfesseurCompterMatieresNotees() : ProfesseurCompterMatieresServices();
        case kRessourceGroupes:
            return variante ? NotesEcrans.GroupeCompterMatieresNotees() : GroupeCompterMatieresServices();
        default:
            return variante ? NotesEcrans.ClasseCompterMatieresNotees() : ClasseCompterMatieresServices();
    }
}

// Les élèves de la classe ou du groupe en mode élève, quand il n'y a pas de genre de ressource.
uint32_t ParEleves(const EtatImpressionBulletins& e, int32_t portee) {
    // Scopes 2 and 1 count again from the tables, while the last case returns the number already
    // held in the print state.
    if (portee == 2) return CompterElevesClasses(false);
    if (portee == 1) return CompterElevesClasses(true);
    return e.NombreElevesSelectionnes;
}

} // namespace

// The selection flag limits the sum to the classes chosen in the print state; without it the
// classes are walked by name. Class totals are simply added, so pupils are not compared from one
// class to another.
uint32_t CompterElevesClasses(bool selection) {
    double debut, fin;
    DatesPeriodeImprimee(debut, fin);
    TTableStockage* t = UniteClasses().Table();
    if (!t) return 0;
    if (selection)
        return SommeSur(t, NotesEcrans.EtatImpression().Classes, [&] { return ClasseCompterEleves(debut, fin); });
    // The callback captures nothing, so the dates and the running total are passed to it through
    // this structure.
    struct Somme {
        double debut, fin;
        uint32_t total = 0;
    } s{debut, fin};
    ClassesParcourirParNom(
        [](void* d) {
            auto* s = static_cast<Somme*>(d);
            s->total += ClasseCompterEleves(s->debut, s->fin);
            return false;
        },
        &s);
    return s.total;
}

uint32_t CompterElevesGroupes(bool selection) {
    double debut, fin;
    DatesPeriodeImprimee(debut, fin);
    TTableStockage* t = UniteGroupes().Table();
    if (!t) return 0;
    if (selection)
        return SommeSur(t, NotesEcrans.EtatImpression().Groupes, [&] { return GroupeCompterEleves(debut, fin); });
    // L'ordre des noms, le groupe sans nom compris.
    TPositionSauvee position(t);
    uint32_t total = 0;
    // GroupeCompterEleves reads the current group, which is why the cursor is moved along the
    // table and its position saved beforehand.
    for (bool ok = StockageAllerAuPremier(t, 2); ok; ok = StockageAllerAuSuivant(t, 2)) total += GroupeCompterEleves(debut, fin);
    return total;
}

// Here 4 means teachers, 5 groups and 6 classes. The question is about the current record of that
// table, and other codes answer false.
bool ARessourceServices(int32_t genre) {
    switch (genre) {
        case 4: return ProfesseurAServices(NumeroCourant(UniteProfesseurs().Table()));
        case 5: return GroupeAServices(NumeroCourant(UniteGroupes().Table()));
        case 6: return ClasseAServices(NumeroCourant(UniteClasses().Table()));
        default: return false;
    }
}

uint32_t CompterRessourcesAvecServices(int32_t genre) {
    TTableStockage* t = genre == 4 ? UniteProfesseurs().Table() : genre == 5 ? UniteGroupes().Table()
                      : genre == 6 ? UniteClasses().Table() : nullptr;
    if (!t) return 0;
    uint32_t total = 0;
    // The first record walked is the default one. It is skipped whether or not it has services,
    // which matches the exclusion in TousSaufDefaut.
    bool premier = true;
    ParcourirNumeros(t, [&] {
        if (premier) premier = false;
        else if (ARessourceServices(genre)) ++total;
        return false;
    });
    return total;
}

uint32_t MatiereCompterMatieresServices() {
    // The number is read once before the walk and kept by value, so the walk does not have to look
    // at the subjects cursor again.
    const uint32_t m = NumeroCourant(UniteMatieres().Table());
    return MatieresDistinctes([m](RappelService r, void* d) { return MatiereParcourirServices(m, r, d); });
}

uint32_t ProfesseurCompterMatieresServices() {
    const uint32_t p = NumeroCourant(UniteProfesseurs().Table());
    return MatieresDistinctes([p](RappelService r, void* d) { return ProfesseurParcourirServices(p, r, d); });
}

// No number is passed to the walk, unlike for subjects and teachers: it works on the current
// group.
uint32_t GroupeCompterMatieresServices() {
    if (!UniteGroupes().Table()) return 0;
    return MatieresDistinctes([](RappelService r, void* d) { return GroupeParcourirServices(r, d, true); });
}

uint32_t ClasseCompterMatieresServices() {
    if (!UniteClasses().Table()) return 0;
    return MatieresDistinctes([](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); });
}

uint32_t CompterMatieresRessources(bool variante) {
    const int32_t genre = NotesEcrans.EtatImpression().GenreRessource;
    // Pupils are counted through their classes, so that kind is replaced here.
    // MatieresDeLaRessource still receives the original kind and reaches its class branch by
    // default.
    TTableStockage* t = TableDeGenre(genre == kRessourceEleves ? kRessourceClasses : genre);
    uint32_t total = 0;
    ParcourirNumeros(t, [&] {
        // Subjects are distinct within one resource but not across resources: three classes with
        // ten subjects each give 30.
        total += MatieresDeLaRessource(genre, variante);
        return false;
    });
    return total;
}

uint32_t CompterMatieresClassesSelectionnees(bool variante) {
    // One copy of the state supplies both the kind and the list, so the two agree during the whole
    // count.
    const EtatImpressionBulletins e = NotesEcrans.EtatImpression();
    const int32_t genre = e.GenreRessource;
    TTableStockage* t = TableDeGenre(genre == kRessourceEleves ? kRessourceClasses : genre);
    return SommeSur(t, e.Selection(genre), [&] { return MatieresDeLaRessource(genre, variante); });
}

// The scope has the same meaning as in TousExtraitsSelection, though some cases treat 1 and 0
// alike. A document kind or resource that is not handled gives 0.
uint32_t NombreDocuments(int32_t portee) {
    const EtatImpressionBulletins b = NotesEcrans.EtatImpression();
    const int32_t ressource = b.GenreRessource;
    switch (b.GenreDocument) {
        case 1:
            switch (ressource) {
                case kRessourceMatieres:
                case kRessourceProfesseurs: return TousExtraitsSelection(b, ressource, portee);
                case kRessourceGroupes:
                    // In this mode there is one document per pupil instead of one per group, so
                    // members are counted. ModeClasses does the same for classes below.
                    if (b.ModeGroupes == 2) {
                        if (portee == 2) return CompterElevesGroupes(false);
                        if (portee == 1) return CompterElevesGroupes(true);
                        return b.NombreElevesSelectionnes;
                    }
                    return TousExtraitsSelection(b, ressource, portee);
                case kRessourceClasses:
                    if (b.ModeClasses != 2) return TousExtraitsSelection(b, ressource, portee);
                    return ParEleves(b, portee);
                case kRessourceEleves:
                    return portee == 2 ? TousSaufDefaut(UniteEleves().Table()) : Selectionnes(b, ressource);
                default: return 0;
            }
        case 2: {
            // Translates the resource to the codes used by CompterRessourcesAvecServices. Subjects
            // and pupils have no code and produce nothing.
            const int32_t genre = ressource == kRessourceProfesseurs ? 4 : ressource == kRessourceGroupes ? 5
                                : ressource == kRessourceClasses   ? 6 : 0;
            if (genre == 0) return 0;
            return portee == 2 ? CompterRessourcesAvecServices(genre) : Selectionnes(b, ressource);
        }
        case 4:
            switch (ressource) {
                case kRessourceEleves:
                    return portee == 2 ? TousSaufDefaut(UniteEleves().Table()) : Selectionnes(b, ressource);
                case kRessourceClasses:
                    // With subjects, there is one document per class and subject pair; without
                    // them, one per pupil.
                    if (!b.AvecMatieres) return ParEleves(b, portee);
                    if (portee == 2) return CompterMatieresRessources(false);
                    if (portee == 1) return CompterMatieresClassesSelectionnees(false);
                    // A single document at most, and only if a second selection exists and the
                    // selected classes have at least one subject.
                    return b.SecondeSelection > 0 && CompterMatieresClassesSelectionnees(false) > 0 ? 1 : 0;
                case 0: return ParEleves(b, portee);
                default: return 0;
            }
        case 5:
            switch (ressource) {
                case kRessourceProfesseurs:
                    return portee == 2 ? TousSaufDefaut(UniteProfesseurs().Table()) : Selectionnes(b, ressource);
                case kRessourceClasses:
                    if (portee == 2) return TousSaufDefaut(UniteClasses().Table());
                    if (portee == 1) return CompterElevesClasses(true);
                    // Outside scopes 1 and 2 the answer is 1 as soon as something is selected,
                    // however many classes that is. Groups follow the same rule.
                    return Selectionnes(b, ressource) > 0 ? 1 : 0;
                case kRessourceGroupes:
                    if (portee == 2) return TousSaufDefaut(UniteGroupes().Table());
                    if (portee == 1) return CompterElevesGroupes(true);
                    return Selectionnes(b, ressource) > 0 ? 1 : 0;
                default: return 0;
            }
        default: return 0;
    }
}

} // namespace tvl
