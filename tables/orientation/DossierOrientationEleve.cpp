/*
 * Keeps one pupil's guidance data in a single module-wide record, null until attached. Loading
 * empties it, reads the pupil and the chosen class, collects the option subjects of two years,
 * then builds twelve steps keyed by kind and wish. Later calls move a cursor over those steps, or
 * derive texts and a language from the subjects. The searches work through the current record of
 * shared tables, hence the positions saved and restored around them.
 */
#include "tables/orientation/DossierOrientationEleve.h"

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

namespace {

std::unique_ptr<DossierOrientationEleve> dossier;
// Lives as long as the program: the lists' passes may nest.
std::vector<EtapeOrientation*> pileEtapes;

void Sauver(TTableStockage* t) {
    if (t) StockageSauverPosition(t);
}
void Restaurer(TTableStockage* t) {
    if (t) StockageRestaurerPosition(t);
}
// Number 0 or a missing table answers false without a move: the table still stands on its former
// record, so test the answer before reading the current one.
bool Aller(TTableStockage* t, uint32_t numero) { return t && numero != 0 && StockageAllerAuRecord(t, numero); }
uint32_t Numero(TTableStockage* t) { return t ? StockageNumeroRecordCourant(t) : 0; }

// Takes the subject the traversal left current and answers false to go on. The set drops
// duplicates and sorts by record number, which decides which LV1 counts as the last in
// `ChercherLV1Eleve`.
bool AjouterOption(void* donnees) {
    static_cast<std::set<uint32_t>*>(donnees)->insert(Numero(UniteMatieres().Table()));
    return false;
}

// Moves the level relations' cursor without saving it; `RemplirEtapesOrientation` does that around
// its calls. The search takes the orientation first, the reverse of this parameter order.
uint32_t NatureAuNiveau(uint32_t niveau, uint32_t orientation) {
    if (niveau == 0 || orientation == 0) return 0;
    return RelationsOrientationNiveauTrouver(orientation, niveau) ? RelationOrientationNiveauCourante().Nature : 0;
}

uint32_t SecteurDeSpecialite(uint32_t specialite) {
    TTableStockage* t = UniteSpecialites().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    return Aller(t, specialite) ? SpecialiteCourante().Secteur : 0;
}

void InsererEtape(const EtapeOrientation& e) {
    // `emplace` replaces nothing, so the first step stored under a kind and wish stays, and the
    // cursor moves just when one was added. Map nodes do not move, so the cursor survives later
    // insertions.
    auto [it, nouveau] = dossier->Etapes->emplace(std::make_pair(e.Genre, e.Voeu), e);
    if (nouveau) dossier->EtapeCourante = &it->second;
}

void RemplirEtapesOrientation(uint32_t eleve) {
    TTableStockage* tc = UniteClasses().Table();
    TTableStockage* tl = UniteRelationsOrientationNiveau().Table();
    Sauver(tc);
    Sauver(tl);
    uint32_t niveau = 0;
    if (Aller(tc, dossier->Classe)) {
        niveau = ClasseCourante().Niveau;
        // A level whose record cannot be reached counts as none, which leaves the natures at 0.
        if (!Aller(UniteNiveaux().Table(), niveau)) niveau = 0;
    }
    const auto etape = [&](uint8_t genre, uint32_t voeu) {
        EtapeOrientation e{};
        e.Genre = genre;
        e.Voeu = voeu;
        // A wish without an entry still gets its step, with the zeros of `e{}`.
        if (UniteOrientationsEleve().Table() && OrientationsEleveTrouver(eleve, voeu, genre)) {
            const OrientationEleve r = OrientationEleveCourante();
            e.Entree = Numero(UniteOrientationsEleve().Table());
            e.Nature = NatureAuNiveau(niveau, r.Orientation);
            if (genre >= 3) {
                e.Secteur = SecteurDeSpecialite(r.Specialite);
                e.Zone = r.Zone;
            }
        }
        InsererEtape(e);
    };
    // Two kinds with four wishes, then four kinds with one: 2 x 4 + 4 = 12 steps. The cursor ends
    // on (6, 1).
    for (uint8_t genre = 1; genre <= 2; ++genre)
        for (uint32_t voeu = 1; voeu <= 4; ++voeu) etape(genre, voeu);
    for (uint8_t genre = 3; genre <= 6; ++genre) etape(genre, 1);
    Restaurer(tl);
    Restaurer(tc);
}

} // namespace

void AttacherDossierOrientationEleve() {
    if (!dossier) dossier = std::make_unique<DossierOrientationEleve>();
}

void DetacherDossierOrientationEleve() {
    ViderOrientationEleve();
    dossier.reset();
}

DossierOrientationEleve* DossierOrientationEleveCourant() { return dossier.get(); }

void ViderOrientationEleve() {
    if (!dossier) return;
    dossier->MatieresOptions[0].clear();
    dossier->MatieresOptions[1].clear();
    dossier->Etapes.reset();
    dossier->EtapeCourante = nullptr;
}

void PreparerOrientationEleve() {
    if (!dossier) return;
    ViderOrientationEleve();
    dossier->Etapes = std::make_unique<std::map<std::pair<uint8_t, uint32_t>, EtapeOrientation>>();
}

void ChargerOrientationEleve(uint32_t eleve, uint32_t classe) {
    if (!dossier) return;
    PreparerOrientationEleve();
    TTableStockage* te = UniteEleves().Table();
    Sauver(te);
    dossier->Eleve = eleve;
    Aller(te, eleve);
    // `Aller` may have failed and left another pupil current, so the number itself is compared;
    // otherwise that pupil's data would be loaded under the requested number.
    const bool eleveTrouve = te && Numero(te) == eleve && eleve != 0;
    // The classes table stays on the chosen class: the screen's checks read it afterwards.
    dossier->Classe = classe;
    dossier->GenrePeriodes = Aller(UniteClasses().Table(), classe) ? ClasseCourante().GenreNotation : 0;
    if (eleveTrouve) {
        const Eleve& e = EleveCourant();
        dossier->ClasseAnneePrecedente = e.ClassePrecedente;
        dossier->Mef[0] = e.AnneePrecedente.Mef;
        dossier->Mef[1] = e.AnneeCourante.Mef;
        // Neither this traversal nor the absence count receives the pupil's number: both rely on
        // the pupils table standing on that pupil.
        for (uint8_t annee = 0; annee <= 1; ++annee)
            ParcourirMatieresDeEleve(&AjouterOption, &dossier->MatieresOptions[annee], annee);
        const double debut = PremiereDateAnneeRelations();
        dossier->NombreAbsences = CompterAbsencesEleveEntreDates(false, debut, debut + 364);
        dossier->Appel = EleveCourant().Appel;
    } else {
        dossier->ClasseAnneePrecedente = 0;
        dossier->Mef[0] = dossier->Mef[1] = 0;
        dossier->NombreAbsences = 0;
        dossier->Appel = 0;
    }
    // Needs `Classe` set above, since the natures depend on the class's level. It runs for an
    // unknown pupil too, so the steps exist in both cases.
    RemplirEtapesOrientation(eleve);
    Restaurer(te);
}

bool TrouverEtapeOrientation(uint8_t genre, uint32_t voeu) {
    if (!dossier || !dossier->Etapes) return false;
    const auto it = dossier->Etapes->find({genre, voeu});
    if (it == dossier->Etapes->end()) return false;
    dossier->EtapeCourante = &it->second;
    return true;
}

void SauverPositionEtapes() {
    if (!dossier) return;
    // Keeps a pointer into the present map, so no reload or clear may come between a save and its
    // restore. A null cursor is pushed as well, which keeps the two paired.
    pileEtapes.push_back(dossier->EtapeCourante);
    Sauver(UniteOrientationsEleve().Table());
    Sauver(UniteOrientations().Table());
}

// Detached, nothing was saved: popping the two tables here would take a position another caller saved.
void RestaurerPositionEtapes() {
    if (!dossier) return;
    if (!pileEtapes.empty()) {
        dossier->EtapeCourante = pileEtapes.back();
        pileEtapes.pop_back();
    }
    Restaurer(UniteOrientations().Table());
    Restaurer(UniteOrientationsEleve().Table());
}

uint32_t ChercherLV1Eleve(uint8_t annee) {
    if (!dossier || annee > 1) return 0;
    TTableStockage* tm = UniteMatieres().Table();
    TTableStockage* tl = UniteLV1s().Table();
    if (!tm || !tl) return 0;
    TPositionSauvee pm(tm), pl(tl);
    uint32_t trouve = 0;
    // No stop at a match: the last subject that names an LV1 wins.
    for (uint32_t matiere : dossier->MatieresOptions[annee]) {
        if (!Aller(tm, matiere)) continue;
        const Matiere& m = MatiereCourante();
        if (m.Libelle.Texte().find("LV1") == std::string::npos) continue;
        // The code is cut to 12 characters before the search. With subjects 14 and 27 both naming
        // an LV1, the set gives 14 first and the record found for 27 is returned.
        if (LV1sTrouverParLibelle(m.Code.Texte().substr(0, 12))) trouve = Numero(tl);
    }
    return trouve;
}

void LireOptionsEleve(uint8_t annee, std::string& texte) {
    texte.clear();
    if (!dossier || annee > 1) return;
    TTableStockage* tm = UniteMatieres().Table();
    if (!tm) return;
    TPositionSauvee pm(tm);
    for (uint32_t matiere : dossier->MatieresOptions[annee]) {
        if (!Aller(tm, matiere)) continue;
        if (!texte.empty()) texte += ", ";
        texte += MatiereCourante().Libelle.Texte();
    }
}

void LibelleGenreEtape(uint8_t genre, std::string& texte) {
    static const char* const kCles[] = {nullptr,
                                        "EcnAffOrientationLibDemandeFamille",
                                        "EcnAffOrientationLibDemandeFamille",
                                        "EcnAffOrientationLibAvisConseil",
                                        "EcnAffOrientationLibDecision",
                                        "EcnAffOrientationLibDecisionDef",
                                        "EcnAffOrientationLibOrientationEff"};
    // Dropping the high bit turns 0x83 into 3, which gets the label of kind 3. Kinds above 6 give
    // an empty text, and the range test keeps the null key at index 0 from being used.
    genre &= 0x7F;
    texte = genre >= 1 && genre <= 6 ? TraduireCle(kCles[genre]) : std::string();
}

} // namespace tvl
