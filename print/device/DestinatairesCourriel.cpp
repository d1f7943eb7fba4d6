// Les destinataires des bulletins envoyés par courriel : la table temporaire des élèves d'une
// sélection de classes ou de groupes, et ceux de leurs responsables et d'eux-mêmes qu'un courriel atteint.
#include <memory>

#include "foundation/ComparateursCles.h"
#include "print/device/CourrielBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

// When the student does not exist, both output parameters keep the values the caller gave them, so
// they are to be read only after a true result.
bool ContactEleve(uint32_t eleve, bool& consentement, std::string& courriel) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return false;
    consentement = e->EmailAutorise != 0;
    courriel = e->Email.Texte();
    return true;
}

// The rank is checked before it indexes R, so a value outside 0 and 1 gives false instead of
// reading past the two blocks.
bool ResponsableDestinataireBulletin(const Responsables& r, int rang) {
    if (rang < 0 || rang > 1 || (rang == 1 && r.R[0].ResponsableUnique)) return false;
    return r.R[rang].DestinataireBulletin != 0;
}

namespace {

// Shared by the filling, counting and release functions. Null means no table, and the first two
// then add or count nothing.
TTableStockage* tableEleves = nullptr;
// L'index des noms des élèves, des classes et des groupes.
constexpr uint32_t kIndexNom = 2;

// Turns a record number into its position in the name index, or 0 if the table is absent.
// CompterDestinataires does the reverse conversion, so both must use kIndexNom.
uint32_t Position(TTableStockage* t, uint32_t numero) { return t ? StockagePositionDuRecord(t, numero, kIndexNom) : 0; }

void AjouterDestinatairesCourriel(uint32_t eleve, uint32_t classe, uint32_t groupe) {
    if (!tableEleves) return;
    LigneDestinataire& l = EnregistrementCourant<LigneDestinataire>(tableEleves);
    // The row stores positions, not record numbers. Class and group stay 0 when the caller passes
    // 0, without a lookup.
    l.Eleve = Position(UniteEleves().Table(), eleve);
    l.Classe = classe ? Position(UniteClasses().Table(), classe) : 0;
    l.Groupe = groupe ? Position(UniteGroupes().Table(), groupe) : 0;
    StockageAjouterRecord(tableEleves);
}

// Passed as an untyped pointer to the walk callbacks below. Mode 0 sets cible, modes 1 and 2 set
// courant, and groupes tells which table the number belongs to.
struct Remplissage {
    bool groupes;
    uint32_t cible = 0; // la classe ou le groupe cherché (mode 0)
    uint32_t courant = 0;
    double debutAnnee = 0;
};

uint32_t NumeroEleveCourant() { return StockageNumeroRecordCourant(UniteEleves().Table()); }

// Une ligne pour l'élève courant dans la classe ou le groupe courant.
void AjouterCourant(const Remplissage& r, uint32_t eleve, uint32_t ensemble) {
    // A group row also carries the student's class, looked up over the year from debutAnnee to
    // debutAnnee + 364, which is 365 days with both ends, and not over the requested period. A
    // class row has no group.
    if (r.groupes) AjouterDestinatairesCourriel(eleve, LireClasseEleveEntreDates(eleve, r.debutAnnee, r.debutAnnee + 364), ensemble);
    else AjouterDestinatairesCourriel(eleve, ensemble, 0);
}

// Used when the set is known and its students are walked: the student number comes from the cursor
// of the students table, the set from courant.
bool SurEleveDeLEnsemble(void* d) {
    auto* r = static_cast<Remplissage*>(d);
    AjouterCourant(*r, NumeroEleveCourant(), r->courant);
    return false;
}

// Used when the student is known and their classes or groups are walked: only the one equal to
// cible produces a row, so membership is checked by the walk itself.
bool SurEnsembleDeLEleve(void* d) {
    auto* r = static_cast<Remplissage*>(d);
    TTableStockage* t = r->groupes ? UniteGroupes().Table() : UniteClasses().Table();
    if (StockageNumeroRecordCourant(t) == r->cible) AjouterCourant(*r, NumeroEleveCourant(), r->cible);
    return false;
}

void Remplir(bool groupes, const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selection, int32_t mode,
             double debut, double fin) {
    TTableStockage* eleves = UniteEleves().Table();
    TTableStockage* ensembles = groupes ? UniteGroupes().Table() : UniteClasses().Table();
    if (!tableEleves || !eleves || !ensembles) return;
    // These guards give both tables back their positions on leaving, since every mode below moves
    // at least one of them.
    TPositionSauvee gardeEleves(eleves), gardeEnsembles(ensembles);
    Remplissage r{groupes};
    r.debutAnnee = PremiereDateAnneeRelations();
    auto parcourirEleves = [&] {
        if (groupes) GroupeParcourirEleves(SurEleveDeLEnsemble, &r, false, debut, fin);
        else ClasseParcourirEleves(SurEleveDeLEnsemble, &r, false, debut, fin);
    };
    switch (mode) {
        case 0:
            // Each chosen student is tested against each chosen set: 2 students and 3 classes make
            // 6 walks, and rows appear only where the student belongs to the class during the
            // period. A student number without a record is skipped.
            for (uint32_t eleve : selectionEleves) {
                if (!StockageAllerAuRecord(eleves, eleve)) continue;
                for (uint32_t ensemble : selection) {
                    r.cible = ensemble;
                    if (groupes) EleveParcourirGroupes(SurEnsembleDeLEleve, &r, false, debut, fin);
                    else EleveParcourirClasses(SurEnsembleDeLEleve, &r, false, debut, fin);
                }
            }
            break;
        case 1:
            // The cursor must be on the set before the walk, which receives no set number. The
            // callback takes the number from courant, so the two have to be set together.
            for (uint32_t ensemble : selection) {
                if (!StockageAllerAuRecord(ensembles, ensemble)) continue;
                r.courant = ensemble;
                parcourirEleves();
            }
            break;
        case 2:
            for (bool ok = StockageAllerAuPremier(ensembles, kIndexNom); ok; ok = StockageAllerAuSuivant(ensembles, kIndexNom)) {
                r.courant = StockageNumeroRecordCourant(ensembles);
                // Restored at the end of each turn, before the loop moves to the next set. Without
                // it, a walk that moved this table would make the loop resume from another record.
                TPositionSauvee ici(ensembles);
                parcourirEleves();
            }
            break;
        default: break;
    }
}

} // namespace

void CreerTableEleves() {
    LibererTableEleves();
    StockageCreerTable(tableEleves, 0, sizeof(LigneDestinataire), 4);
    LigneDestinataire& l = EnregistrementCourant<LigneDestinataire>(tableEleves);
    // The order of these pairs defines the index numbers 1 to 4 and must match kIndexEleveClasse
    // through kIndexGroupeEleve. Keys are given as field addresses in the record buffer, hence the
    // reference taken after creation.
    const std::pair<uint32_t*, uint32_t*> cles[] = {
        {&l.Eleve, &l.Classe}, {&l.Classe, &l.Eleve}, {&l.Eleve, &l.Groupe}, {&l.Groupe, &l.Eleve}};
    for (uint32_t i = 0; i < 4; ++i) {
        StockageDefinirIndex(tableEleves, i + 1, 2, false);
        StockageDefinirPartieCle(tableEleves, i + 1, 1, cles[i].first, 4, ComparerCardinal);
        StockageDefinirPartieCle(tableEleves, i + 1, 2, cles[i].second, 4, ComparerCardinal);
    }
}

void LibererTableEleves() {
    // Makes the call harmless without a table, which CreerTableEleves relies on for its first
    // creation.
    if (!tableEleves) return;
    StockageLibererTable(tableEleves);
    tableEleves = nullptr;
}

TTableStockage* TableElevesDestinataires() { return tableEleves; }

void RemplirElevesClasses(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionClasses,
                          int32_t mode, double debut, double fin) {
    Remplir(false, selectionEleves, selectionClasses, mode, debut, fin);
}

void RemplirElevesGroupes(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionGroupes,
                          int32_t mode, double debut, double fin) {
    Remplir(true, selectionEleves, selectionGroupes, mode, debut, fin);
}

void CompterDestinataires(uint32_t& respAvecCourriel, uint32_t& respSansCourriel, uint32_t& elevesAvecCourriel,
                          uint32_t& elevesSansCourriel, uint32_t& respDestinataires, uint32_t& elevesAvecFiche) {
    // Reset before any exit, so the caller reads zeros when a table is missing. At the end, each
    // total equals its two parts: respDestinataires for guardians and elevesAvecFiche for
    // students.
    respAvecCourriel = respSansCourriel = elevesAvecCourriel = elevesSansCourriel = respDestinataires = elevesAvecFiche = 0;
    TTableStockage* eleves = UniteEleves().Table();
    TTableStockage* responsables = UniteResponsables().Table();
    if (!tableEleves || !eleves) return;
    TPositionSauvee gardeEleves(eleves);
    std::unique_ptr<TPositionSauvee> gardeResponsables;
    if (responsables) gardeResponsables = std::make_unique<TPositionSauvee>(responsables);
    TPositionSauvee gardeTable(tableEleves);
    for (bool ok = StockageAllerAuPremier(tableEleves, kIndexEleveClasse); ok;
         ok = StockageAllerAuSuivant(tableEleves, kIndexEleveClasse)) {
        const uint32_t position = EnregistrementCourant<LigneDestinataire>(tableEleves).Eleve;
        // Back from the name position to the record number; a row whose position no longer yields
        // a student is passed over.
        const uint32_t eleve = StockageRecordALaPosition(eleves, position, kIndexNom);
        if (eleve == 0 || !StockageAllerAuRecord(eleves, eleve)) continue;
        const uint32_t famille = EleveCourant().Responsables;
        // Counting is done per row: a student present in two selected classes has their guardians
        // counted twice. A student without a family record adds nothing here but is still counted
        // below.
        if (famille != 0 && responsables && StockageAllerAuRecord(responsables, famille)) {
            const Responsables& r = ResponsablesCourant();
            for (int i = 0; i < 2; ++i) {
                const BlocResponsable& b = r.R[i];
                if (!ResponsableDestinataireBulletin(r, i)) continue;
                ++respDestinataires;
                if (JoignableParCourriel(b.AutorisationEmail != 0, b.Email.Texte())) ++respAvecCourriel;
                else ++respSansCourriel;
            }
        }
        bool consentement = false;
        std::string courriel;
        if (ContactEleve(eleve, consentement, courriel)) {
            ++elevesAvecFiche;
            if (JoignableParCourriel(consentement, courriel)) ++elevesAvecCourriel;
            else ++elevesSansCourriel;
        }
    }
}

namespace {
// Counts, then frees the table before answering, so a yes or no question leaves nothing behind.
// With destinataires = 10 (2 + 8), no reachable guardian and 3 reachable students give true; with
// 2 alone the same counts give false.
bool AvecCourriel(uint32_t destinataires) {
    uint32_t ra, rs, ea, es, rd, ef;
    CompterDestinataires(ra, rs, ea, es, rd, ef);
    LibererTableEleves();
    return ((destinataires & kDestinatairesResponsables) && ra > 0) || ((destinataires & kDestinatairesEleves) && ea > 0);
}
} // namespace

bool DestinatairesAvecCourrielClasses(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionClasses,
                                      int32_t mode, uint32_t destinataires, double debut, double fin) {
    // This replaces a recipients table that was already being used, and AvecCourriel then frees
    // the new one; a caller that needs the table must fill it again afterwards.
    CreerTableEleves();
    RemplirElevesClasses(selectionEleves, selectionClasses, mode, debut, fin);
    return AvecCourriel(destinataires);
}

bool DestinatairesAvecCourrielGroupes(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionGroupes,
                                      int32_t mode, uint32_t destinataires, double debut, double fin) {
    CreerTableEleves();
    RemplirElevesGroupes(selectionEleves, selectionGroupes, mode, debut, fin);
    return AvecCourriel(destinataires);
}

} // namespace tvl
