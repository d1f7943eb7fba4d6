/*
 * Produces short display texts about the class or group on which the record tables' cursors stand,
 * and answers two yes/no questions about the class on the service list's current row. The text
 * functions take no record number, so the caller must place the class or group cursor first. Each
 * one starts from an empty or fallback text, which is what remains when the class table is absent.
 * Dates come from the period selection, with the school year as the fallback.
 */
#include "tables/notes/TextesClasses.h"

#include <algorithm>
#include <vector>

#include "foundation/DateHeure.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ListeServices.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {


namespace {

TTableStockage* TC_TextesClasses() { return UniteClasses().Table(); }
uint32_t ClasseCouranteNumeroTextesClasses() { return TC_TextesClasses() ? StockageNumeroRecordCourant(TC_TextesClasses()) : 0; }

// The selection's dates; the school year when it has none.
void DatesSelection(const SelectionPeriode& s, double& debut, double& fin) {
    // The fallback needs both dates to be 0; a selection with just one date set is used as it
    // stands.
    debut = s.DateDebut;
    fin = s.DateFin;
    if (debut == 0 && fin == 0) AnneeScolaire(debut, fin);
}

bool NoterClasse(void* donnees) {
    static_cast<std::vector<uint32_t>*>(donnees)->push_back(StockageNumeroRecordCourant(TC_TextesClasses()));
    return false;
}

// The result is sorted and free of duplicates. LireClassesGroupeCourant depends on the sorting for
// its binary search, and a class met several times in the walk must be named once.
std::vector<uint32_t> ClassesDuGroupeCourant(double debut, double fin) {
    std::vector<uint32_t> classes;
    if (TC_TextesClasses() && UniteGroupes().Table()) GroupeParcourirClasses(NoterClasse, &classes, debut, fin);
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

std::string JoindreTextesClasses(std::vector<uint32_t> classes) {
    std::vector<std::string> noms;
    for (uint32_t c : classes) {
        std::string nom;
        LireNomClasse(c, nom);
        noms.push_back(nom);
    }
    // Names are ordered without regard to case, so "4B" and "4a" give "4a/4B", whatever the order
    // of their record numbers.
    std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b) < 0; });
    std::string texte;
    for (const std::string& n : noms) texte += (texte.empty() ? "" : "/") + n;
    return texte;
}

// Null when the list has no valid current row, which both callers test. The pointer leads into the
// list itself, so it must not be kept across a change of its rows.
const LigneService* LigneCouranteTextesClasses() {
    const TListeServices& l = ListeServices();
    if (l.LigneCourante < 0 || l.LigneCourante >= int32_t(l.Lignes.size())) return nullptr;
    return &l.Lignes[size_t(l.LigneCourante)];
}

} // namespace

void LireClassesGroupeCourant(const SelectionPeriode& selection, std::string& texte) {
    double debut, fin, premier, dernier;
    DatesSelection(selection, debut, fin);
    AnneeScolaire(premier, dernier);
    const std::vector<uint32_t> periode = ClassesDuGroupeCourant(debut, fin);
    std::vector<uint32_t> autres;
    // With classes 3 and 7 in the period and 3, 7 and 9 over the year, only 9 goes between the
    // parentheses. A selection without dates compares the year with itself and leaves none.
    for (uint32_t c : ClassesDuGroupeCourant(premier, dernier))
        if (!std::binary_search(periode.begin(), periode.end(), c)) autres.push_back(c);
    texte = JoindreTextesClasses(periode);
    if (!autres.empty()) texte += " (" + JoindreTextesClasses(autres) + ")";
}

void LireProfesseursPrincipauxClasseCourante(std::string& texte) {
    texte.clear();
    if (!TC_TextesClasses()) return;
    const Classe c = ClasseCourante();
    for (uint32_t p : {c.ProfPrincipal, c.ProfPrincipal2}) {
        if (p == 0) continue;
        const std::string nom = FormaterNomPrenomProfesseur(p, true, true);
        if (!nom.empty()) texte += (texte.empty() ? "" : ", ") + nom;
    }
}

void LireBulletinClasseCourante(const SelectionPeriode& selection, std::string& texte) {
    texte.clear();
    const uint32_t periode = selection.Periode;
    if (periode != 0 && TC_TextesClasses()) {
        const uint32_t maquette = RecupererBulletinPeriodeClasse(periode);
        if (maquette != 0) texte = NotesDonnees.NomMaquette(maquette);
    }
    // The dash covers three cases: no period, no template for that period, and a template whose
    // name is empty.
    if (texte.empty()) texte = "-";
}

void LireDateConseilClasseCourante(const SelectionPeriode& selection, std::string& texte) {
    texte.clear();
    const uint32_t periode = selection.Periode;
    // The table test must stay before ClasseCourante(), which reads the current class record.
    if (periode == 0 || !TC_TextesClasses() || !PeriodeDuGenreClasse(periode, ClasseCourante().GenreNotation)) return;
    const int rang = CalculerRangPeriodeStandard(periode);
    // The rank indexes the council dates, so it has to be 1 to 3: rank 2 reads DatesConseil[1].
    if (rang < 1 || rang > 3) return;
    const double date = ClasseCourante().DatesConseil[rang - 1];
    if (date > 0) texte = DateEnTexteCourt(date);
}

void DonnerNomClasseCourante(std::string& texte) {
    texte.clear();
    if (TC_TextesClasses()) LireNomClasseCourante(texte);
}

void TexteNombreRetardsClasseCourante(std::string& texte, double de, double a) {
    texte.clear();
    const uint32_t n = TC_TextesClasses() ? VieScolaireDonnees.NombreRetardsClasse(ClasseCouranteNumeroTextesClasses(), de, a) : 0;
    if (n != 0) texte = std::to_string(n);
}

void TexteNombreElevesClasse(const SelectionPeriode& selection, std::string& texte) {
    double debut, fin;
    DatesSelection(selection, debut, fin);
    // Setting the start to the end reduces the interval to its last day: September to November
    // then counts the pupils present on the last November date. Unlike the lateness text, a count
    // of zero is written as "0".
    if (selection.Genre > 1) debut = fin;
    texte = std::to_string(TC_TextesClasses() ? CompterElevesDeClasse(ClasseCouranteNumeroTextesClasses(), debut, fin) : 0);
}

bool ClasseAElevesSurAnnee() {
    const LigneService* l = LigneCouranteTextesClasses();
    if (!l || l->Classe == 0) return false;
    double debut, fin;
    AnneeScolaire(debut, fin);
    return CompterElevesDeClasse(l->Classe, debut, fin) > 0;
}

bool ClasseAJeuxCoefficientsMultiples(uint32_t periode) {
    const LigneService* l = LigneCouranteTextesClasses();
    if (!l || l->Classe == 0 || ListeServices().Genre != kListeParClasses || !TC_TextesClasses()) return false;
    if (NotesDonnees.JeuxDonnentCoefficientGeneral(l->Classe, l->Service, periode)) return false;
    // The question about pupils' sets works on the current class, so the cursor moves to the row's
    // class. The saved position is released only after the return value has been computed.
    TPositionSauvee position(TC_TextesClasses());
    return StockageAllerAuRecord(TC_TextesClasses(), l->Classe) && ClasseAElevesAvecJeuCoefficients();
}

void InitialiserTextesClasses() {}

// Resets the shared NotesDonnees object, through which the template name and the coefficient sets
// are obtained here, so those functions belong before this call.
void FinaliserTextesClasses() {
    NotesDonnees = {};
}

} // namespace tvl
