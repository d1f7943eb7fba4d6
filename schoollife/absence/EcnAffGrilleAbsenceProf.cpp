#include "schoollife/absence/EcnAffGrilleAbsenceProf.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/MarquesGrille.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/ShortString.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace tvl {

using namespace vcl;

namespace {

// ---------------------------------------------------------------- the absence rows

struct EnregistrementAbsenceGrilleProf {
    uint32_t RangProfesseur;
    uint32_t Motif;
    int32_t PremierePlace;
    int32_t DernierePlace;
    uint32_t Groupe;
    int32_t Remplacant;
    uint32_t PlacesCours;
    uint8_t Deplie, Affichee, Resume, Chaine;
    ShortString<100> Periode;
};

// 1 the display order, 2 by first place, 3 a chain summary followed by its members.
constexpr uint32_t kIndexAffichageAbsProf = 1, kIndexPlaceAbsProf = 2, kIndexChaineAbsProf = 3;
// The teachers' name index, whose positions the rows carry.
constexpr uint32_t kIndexNomProfesseurAbsProf = 2;
constexpr uint32_t kCouleurSansMotifAbsProf = 0x00949494;

struct EtatGrilleAbsenceProf {
    TTableStockage* Lignes = nullptr;
    // One entry per place of a full week (calendar days), the reason there or 0.
    std::vector<uint32_t> MotifsPlaces;
    TTableStockage* Eleves = nullptr;
    int32_t Semaine = 54;
    uint32_t CoursChoisi = 0;
    bool Affiche = false;
};
EtatGrilleAbsenceProf etatAbsProf;

EnregistrementAbsenceGrilleProf& LigneCouranteAbsProf() {
    return EnregistrementCourant<EnregistrementAbsenceGrilleProf>(etatAbsProf.Lignes);
}

void LibererLignesAbsProf() {
    if (etatAbsProf.Lignes) StockageLibererTable(etatAbsProf.Lignes);
    etatAbsProf.Lignes = nullptr;
}

void CreerLignesAbsProf() {
    LibererLignesAbsProf();
    TTableStockage*& t = etatAbsProf.Lignes;
    StockageCreerTable(t, 0, sizeof(EnregistrementAbsenceGrilleProf), 3);
    const EnregistrementAbsenceGrilleProf& b = LigneCouranteAbsProf();
    // The reason last: two absences of one teacher may start at the same place, never with one reason.
    StockageDefinirIndex(t, kIndexAffichageAbsProf, 7, true);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 2, &b.RangProfesseur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 3, &b.PremierePlace, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 4, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 5, &b.Resume, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 6, &b.Remplacant, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexAffichageAbsProf, 7, &b.Motif, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexPlaceAbsProf, 3, false);
    StockageDefinirPartieCle(t, kIndexPlaceAbsProf, 1, &b.RangProfesseur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPlaceAbsProf, 2, &b.Resume, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexPlaceAbsProf, 3, &b.PremierePlace, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexChaineAbsProf, 5, false);
    StockageDefinirPartieCle(t, kIndexChaineAbsProf, 1, &b.RangProfesseur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexChaineAbsProf, 2, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexChaineAbsProf, 3, &b.Chaine, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexChaineAbsProf, 4, &b.PremierePlace, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexChaineAbsProf, 5, &b.Remplacant, 4, ComparerEntier);
}

uint32_t AjouterLigneAbsProf(const EnregistrementAbsenceGrilleProf& l) {
    LigneCouranteAbsProf() = l;
    if (!StockageAjouterRecord(etatAbsProf.Lignes)) return 0;
    return StockageNumeroRecordCourant(etatAbsProf.Lignes);
}

void ChangerGroupeAbsProf(uint32_t numero, uint32_t groupe) {
    if (!StockageAllerAuRecord(etatAbsProf.Lignes, numero)) return;
    LigneCouranteAbsProf().Groupe = groupe;
    StockageModifierRecord(etatAbsProf.Lignes);
}

void CompleterLigneAbsProf(EnregistrementAbsenceGrilleProf& l, uint32_t professeur) {
    l.Periode.Affecter(AbsenceProfesseurLibellePeriode(l.PremierePlace, l.DernierePlace, true));
    l.PlacesCours = professeur == 0 || l.DernierePlace < l.PremierePlace
                        ? 0
                        : CompterPlacesOuvreesProfesseur(professeur, uint32_t(std::max(l.PremierePlace, 0)),
                                                         uint32_t(std::max(l.DernierePlace, 0)));
}

LigneAbsenceGrilleProf ValeurLigneAbsProf() {
    const EnregistrementAbsenceGrilleProf& e = LigneCouranteAbsProf();
    LigneAbsenceGrilleProf l;
    l.Numero = StockageNumeroRecordCourant(etatAbsProf.Lignes);
    l.RangProfesseur = e.RangProfesseur;
    l.Motif = e.Motif;
    l.PremierePlace = e.PremierePlace;
    l.DernierePlace = e.DernierePlace;
    l.Groupe = e.Groupe;
    l.Periode = e.Periode.Texte();
    l.Remplacant = e.Remplacant;
    l.PlacesCours = e.PlacesCours;
    l.Deplie = e.Deplie;
    l.Affichee = e.Affichee;
    l.Resume = e.Resume;
    l.Chaine = e.Chaine;
    return l;
}

struct CollecteAbsProf {
    uint32_t Professeur, Rang;
    int64_t Debut, Fin;
    std::vector<EnregistrementAbsenceGrilleProf> Lignes;
};

} // namespace

void LibererAbsencesGrilleProf() {
    LibererLignesAbsProf();
    etatAbsProf.MotifsPlaces.clear();
}

void ConstruireAbsencesGrilleProf(uint32_t professeur, int32_t semaine) {
    etatAbsProf.MotifsPlaces.assign(size_t(std::max(0, PlacesParSemaineGrille())), 0u);
    CreerLignesAbsProf();
    if (semaine < 1 || semaine > 53) return;
    const int32_t ppj = PlacesParJourGrille();
    CollecteAbsProf c{professeur, 0, int64_t(semaine - 1) * PlacesParSemaineGrille(), 0, {}};
    // The shown span ends with the last place of the week's last open day.
    c.Fin = int64_t(ConvertirPlaceSemaineEnPlace(std::max(1, NombreJoursOuvres()) * ppj - 1, semaine));
    if (TTableStockage* tp = UniteProfesseurs().Table(); tp && professeur)
        c.Rang = StockagePositionDuRecord(tp, professeur, kIndexNomProfesseurAbsProf);
    ProfesseurParcourirAbsences(
        professeur,
        [](void* d) {
            auto& c = *static_cast<CollecteAbsProf*>(d);
            const AbsenceProfesseur& a = AbsenceProfesseurCourante();
            if (a.DernierePlace < a.PremierePlace || a.DernierePlace < c.Debut || a.PremierePlace > c.Fin) return false;
            const uint32_t motif = ApercuMotifAbsenceProfesseurDe(a.Motif) ? a.Motif : 0;
            for (int64_t p = std::max<int64_t>(a.PremierePlace, c.Debut); p <= std::min<int64_t>(a.DernierePlace, c.Fin); ++p)
                if (size_t(p - c.Debut) < etatAbsProf.MotifsPlaces.size()) etatAbsProf.MotifsPlaces[size_t(p - c.Debut)] = motif;
            EnregistrementAbsenceGrilleProf l{};
            l.RangProfesseur = c.Rang;
            l.Motif = motif;
            l.PremierePlace = a.PremierePlace;
            l.DernierePlace = a.DernierePlace;
            CompleterLigneAbsProf(l, c.Professeur);
            c.Lignes.push_back(l);
            return false;
        },
        &c);

    // The absences in first-place order; a run of absences each starting right after the previous
    // one ends makes a chain under one summary, any other absence a summary of its own.
    std::stable_sort(c.Lignes.begin(), c.Lignes.end(),
                     [](const auto& a, const auto& b) { return a.PremierePlace < b.PremierePlace; });
    std::vector<uint32_t> numeros;
    for (const EnregistrementAbsenceGrilleProf& l : c.Lignes) numeros.push_back(AjouterLigneAbsProf(l));
    for (size_t i = 0; i < c.Lignes.size();) {
        size_t j = i;
        while (j + 1 < c.Lignes.size() && int64_t(c.Lignes[j].DernierePlace) + 1 == c.Lignes[j + 1].PremierePlace) ++j;
        EnregistrementAbsenceGrilleProf resume = c.Lignes[i];
        resume.Affichee = 1;
        resume.Resume = 1;
        if (j > i) {
            resume.Chaine = 1;
            resume.DernierePlace = c.Lignes[j].DernierePlace;
            CompleterLigneAbsProf(resume, professeur);
            const uint32_t n = AjouterLigneAbsProf(resume);
            ChangerGroupeAbsProf(n, n);
            for (size_t k = i; k <= j; ++k) ChangerGroupeAbsProf(numeros[k], n);
        } else {
            resume.Groupe = numeros[i];
            AjouterLigneAbsProf(resume);
        }
        i = j + 1;
    }
}

uint32_t NombreLignesAbsencesGrilleProf() {
    if (!etatAbsProf.Lignes) return 0;
    uint32_t n = 0;
    TPositionSauvee garde(etatAbsProf.Lignes);
    for (bool ok = StockageAllerAuPremier(etatAbsProf.Lignes, kIndexAffichageAbsProf); ok && LigneCouranteAbsProf().Affichee;
         ok = StockageAllerAuSuivant(etatAbsProf.Lignes, kIndexAffichageAbsProf))
        ++n;
    return n;
}

std::optional<LigneAbsenceGrilleProf> LigneAbsenceGrilleProfALaPosition(uint32_t n) {
    if (!etatAbsProf.Lignes || n == 0) return std::nullopt;
    TPositionSauvee garde(etatAbsProf.Lignes);
    if (!StockageAllerALaPosition(etatAbsProf.Lignes, kIndexAffichageAbsProf, n)) return std::nullopt;
    return ValeurLigneAbsProf();
}

bool BasculerLigneAbsenceGrilleProf(uint32_t n) {
    const std::optional<LigneAbsenceGrilleProf> resume = LigneAbsenceGrilleProfALaPosition(n);
    if (!resume || !resume->Resume) return false;
    std::vector<uint32_t> membres;
    bool affichees = false;
    {
        TPositionSauvee garde(etatAbsProf.Lignes);
        for (bool ok = StockageAllerAuPremier(etatAbsProf.Lignes, kIndexChaineAbsProf); ok;
             ok = StockageAllerAuSuivant(etatAbsProf.Lignes, kIndexChaineAbsProf)) {
            const uint32_t numero = StockageNumeroRecordCourant(etatAbsProf.Lignes);
            if (LigneCouranteAbsProf().Groupe != resume->Numero || numero == resume->Numero) continue;
            if (membres.empty()) affichees = !LigneCouranteAbsProf().Affichee;
            membres.push_back(numero);
        }
    }
    if (membres.empty()) return false;
    for (uint32_t m : membres)
        if (StockageAllerAuRecord(etatAbsProf.Lignes, m)) {
            LigneCouranteAbsProf().Affichee = affichees;
            StockageModifierRecord(etatAbsProf.Lignes);
        }
    if (StockageAllerAuRecord(etatAbsProf.Lignes, resume->Numero)) {
        LigneCouranteAbsProf().Deplie = affichees;
        StockageModifierRecord(etatAbsProf.Lignes);
    }
    return true;
}

uint32_t MotifAbsenceProfPlace(int32_t placeSemaine) {
    const int32_t p = ConvertirPlaceOuvreeEnPlaceCalendaire(placeSemaine);
    return p >= 0 && size_t(p) < etatAbsProf.MotifsPlaces.size() ? etatAbsProf.MotifsPlaces[size_t(p)] : 0;
}

uint32_t CouleurAbsenceProfPlace(int32_t placeSemaine) {
    const auto m = ApercuMotifAbsenceProfesseurDe(MotifAbsenceProfPlace(placeSemaine));
    return m ? m->Couleur : kCouleurSansMotifAbsProf;
}

// ---------------------------------------------------------------- the course's pupils

namespace {

struct EnregistrementEleveAbsProf {
    uint32_t Position;
    uint32_t Reserve;
    double Entree;
    double Sortie;
};
constexpr uint32_t kIndexNomEleveAbsProf = 2;

EnregistrementEleveAbsProf& EleveCourantAbsProf() { return EnregistrementCourant<EnregistrementEleveAbsProf>(etatAbsProf.Eleves); }

void LibererElevesAbsProf() {
    if (etatAbsProf.Eleves) StockageLibererTable(etatAbsProf.Eleves);
    etatAbsProf.Eleves = nullptr;
}

void CreerElevesAbsProf() {
    LibererElevesAbsProf();
    StockageCreerTable(etatAbsProf.Eleves, 0, sizeof(EnregistrementEleveAbsProf), 1);
    StockageDefinirIndex(etatAbsProf.Eleves, 1, 1, true);
    StockageDefinirPartieCle(etatAbsProf.Eleves, 1, 1, &EleveCourantAbsProf().Position, 4, ComparerCardinal);
}

// A pupil met twice keeps his first membership: the unique index refuses the second.
void AjouterEleveAbsProf(uint32_t eleve, double entree, double sortie) {
    EnregistrementEleveAbsProf l{};
    l.Position = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomEleveAbsProf);
    l.Entree = entree;
    l.Sortie = sortie;
    EleveCourantAbsProf() = l;
    StockageAjouterRecord(etatAbsProf.Eleves);
}

uint32_t NombreElevesAbsProf() { return etatAbsProf.Eleves ? StockageNombreRecords(etatAbsProf.Eleves) : 0; }

uint32_t EleveDeLaLigneAbsProf() {
    return StockageRecordALaPosition(UniteEleves().Table(), EleveCourantAbsProf().Position, kIndexNomEleveAbsProf);
}

// The membership made current by the walk gives a row.
template <auto Courante>
bool AjouterMembreAbsProf(void*) {
    const auto& r = Courante();
    AjouterEleveAbsProf(r.Eleve, r.DateDebut, r.DateFin);
    return false;
}

double PremierJourSemaineAbsProf(int32_t semaine) { return ConvertirPlaceEnDate(uint32_t(std::max(0, semaine - 1) * PlacesParSemaineGrille())); }

} // namespace

std::string RemplirElevesGrilleAbsenceProf(uint32_t cours, int32_t semaine) {
    CreerElevesAbsProf();
    const std::optional<Cours> k = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    if (!k || !UniteEleves().Table()) return {};
    const double debut = PremierJourSemaineAbsProf(semaine), fin = debut + 6;
    // a class's course lists the class, any other its group
    const bool classe = k->Classe != 0;
    const uint32_t numero = classe ? k->Classe : k->Groupe;
    TTableStockage* t = (classe ? UniteClasses() : UniteGroupes()).Table();
    if (numero == 0 || !t) return {};
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, numero)) return {};
    std::string nom;
    if (classe) {
        ClasseParcourirEleves(AjouterMembreAbsProf<RelationClasseEleveCourante>, nullptr, true, debut, fin);
        LireNomClasse(numero, nom);
    } else {
        GroupeParcourirEleves(AjouterMembreAbsProf<RelationGroupeEleveCourante>, nullptr, true, debut, fin);
        GroupeDonnerNomDe(numero, nom);
    }
    return TraduireCle(classe ? "EcnAffGrilleAbsenceProfClasse" : "EcnAffGrilleAbsenceProfGroupe") + " " + nom + " (" +
           std::to_string(NombreElevesAbsProf()) + " " + TraduireCle("EcnAffGrilleAbsenceProfEleves") + ")";
}

std::vector<LigneEleveGrilleAbsenceProf> LignesElevesGrilleAbsenceProf() {
    std::vector<LigneEleveGrilleAbsenceProf> v;
    if (!etatAbsProf.Eleves) return v;
    TPositionSauvee garde(etatAbsProf.Eleves);
    for (bool ok = StockageAllerAuPremier(etatAbsProf.Eleves, 1); ok; ok = StockageAllerAuSuivant(etatAbsProf.Eleves, 1))
        v.push_back({EleveDeLaLigneAbsProf(), EleveCourantAbsProf().Entree, EleveCourantAbsProf().Sortie});
    return v;
}

std::string TexteSortieGrilleAbsenceProf(double sortie) {
    if (sortie <= 0 || std::floor(sortie) >= std::floor(PremiereDateAnneeRelations()) + 364) return {};
    return DateEnTexteCourt(sortie);
}

// ---------------------------------------------------------------- the screen

namespace {

constexpr TColor kCouleurTitreAbsProf = 0x00FF6699;
constexpr TColor kCouleurResumeAbsProf = 0x00BBBF80;
constexpr TColor kCouleurLigneAbsProf = 0x00E1E1E1;
constexpr uint32_t kFormatAbsProf = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatTitreAbsProf = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_VCENTER;

// The arrows of a chain summary, drawn here since the program carries no picture files.
QImage DessinerFlecheAbsProf(bool haut) {
    QImage img(11, 11, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    QPolygon t;
    if (haut) t << QPoint(1, 8) << QPoint(9, 8) << QPoint(5, 2);
    else t << QPoint(1, 2) << QPoint(9, 2) << QPoint(5, 8);
    p.drawPolygon(t);
    return img;
}

uint32_t ProfesseurAbsProf() {
    const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
    if (s.Nombre() == 1) return s.Premier();
    return UniteProfesseurs().Table() ? StockageNumeroRecordCourant(UniteProfesseurs().Table()) : 0;
}

int LigneDeLaListeAbsProf(const TVyxCustomList* l, int row) { return row - l->FixedRows() + 1; }

void DessinerTitreAbsProf(TVyxCustomList* l, TRect& r, const std::string& titre) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCellule(c, r, 2, 1, titre, kFormatTitreAbsProf);
}

std::string TexteAbsProf(int colonne, const LigneAbsenceGrilleProf& l) {
    switch (colonne) {
    case 1: {
        const auto m = ApercuMotifAbsenceProfesseurDe(l.Motif);
        return LibelleGenreMotifAbsence(m ? m->Genre : kGenreMotifAdministratif);
    }
    case 2: {
        const auto m = ApercuMotifAbsenceProfesseurDe(l.Motif);
        return m ? m->Libelle : std::string();
    }
    case 3: return l.Periode;
    case 4: {
        std::string t;
        if (l.PlacesCours) FormaterDureeDePlaces(int32_t(l.PlacesCours), t);
        return t;
    }
    case 5:
        // the rows built here hold no replacing teacher: only a chain's mark
        if (l.Remplacant < 0) return TraduireCle("EcnAffGrilleAbsenceProfPremanance");
        return l.Resume && l.Chaine && l.Remplacant == 0 ? "+++" : std::string();
    default: return {};
    }
}

void DessinerCelluleAbsProf(int colonne, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const auto l = LigneAbsenceGrilleProfALaPosition(uint32_t(std::max(0, LigneDeLaListeAbsProf(liste, row))));
    if (!l) return;
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : (l->Resume ? kCouleurResumeAbsProf : kCouleurLigneAbsProf);
    c.FillRect(r);
    c.Font.SetStyle(l->Resume ? fsBold : 0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    TRect texte = r;
    if (colonne == 1 && l->Chaine) {
        const QImage fleche = LoadResource(l->Deplie ? "FLECHEHAUT" : "FLECHEBAS", TResourceType::Bitmap);
        c.Draw(r.Left + 1, r.Top + 5, fleche);
        texte.Left = r.Left + 1 + fleche.width() + 4;
        DessinerTexteCellule(c, texte, 0, 0, TexteAbsProf(colonne, *l), kFormatAbsProf);
        return;
    }
    DessinerTexteCellule(c, texte, 2, 0, TexteAbsProf(colonne, *l), kFormatAbsProf);
}

void DessinerEleveAbsProf(int colonne, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.FillRect(r);
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    if (!etatAbsProf.Eleves) return;
    TPositionSauvee garde(etatAbsProf.Eleves);
    const int n = LigneDeLaListeAbsProf(liste, row);
    if (n < 1 || !StockageAllerALaPosition(etatAbsProf.Eleves, 1, uint32_t(n))) return;
    std::string texte;
    if (colonne == 1) {
        TTableStockage* te = UniteEleves().Table();
        TPositionSauvee gardeEleves(te);
        if (te && StockageAllerAuRecord(te, EleveDeLaLigneAbsProf())) LireNomPrenomEleveCourant(texte);
    } else if (colonne == 2) {
        texte = EleveCourantAbsProf().Entree > 0 ? DateEnTexteCourt(EleveCourantAbsProf().Entree) : std::string();
    } else {
        texte = TexteSortieGrilleAbsenceProf(EleveCourantAbsProf().Sortie);
    }
    DessinerTexteCellule(c, r, 2, 0, texte, colonne == 1 ? kFormatAbsProf : (kFormatAbsProf & ~DT_LEFT) | DT_CENTER);
}

// The cells: hatched where nothing can happen, else the absence's reason colour; the afternoon
// starts under a blue line.
void DessinerCelluleGrilleAbsProf(TGrilleZoom& g, TCanvas& c, const TRect& r, int32_t colonne, int32_t ligne) {
    g.DessinerCelluleZoom(c, r, colonne, ligne);
    const int32_t placeSemaine = ligne + colonne * PlacesParJourGrille();
    const uint32_t place = ConvertirPlaceSemaineEnPlace(placeSemaine, etatAbsProf.Semaine);
    if (EstDemiJourneeNonOuvree(placeSemaine) || !EstPlaceOuvree(place) || ConvertirPlaceEnDate(place) < LireCalendrier().PremierJour) {
        HachurerRectangle(c, r, 4, clBlack, clWhite);
    } else if (const uint32_t motif = MotifAbsenceProfPlace(placeSemaine); motif != 0) {
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = CouleurAbsenceProfPlace(placeSemaine);
        c.FillRect(r);
    }
    if (ligne == PremierePlaceApresMidiGrille()) DessinerLigneMidi(c, r, r.Top + 1);
}

TEcranAncre<TFicheGrilleAbsenceProf> ConstruireEcranAbsProf();
TEcranAncre<TFicheGrilleAbsenceProf> ecranAbsProf = ConstruireEcranAbsProf();

TFicheGrilleAbsenceProf* FicheAbsProf() { return ecranAbsProf.FicheAffichee(); }

TEcranAncre<TFicheGrilleAbsenceProf> ConstruireEcranAbsProf() {
    using F = TFicheGrilleAbsenceProf;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        DefinirModeCourantAbsences(kModeGrilleAbsenceProf);
        etatAbsProf.Affiche = true;
        SelectionnerSemaines(VieScolaire.Semaines);
        f.PanelFond->SetAlign(TAlign::alClient);
        etatAbsProf.MotifsPlaces.clear();
        CreerLignesAbsProf();
        f.DeclarerColonnes();
        f.RemplirListeEleves();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        SelectionnerVueRessource(kVueRessourceProfesseurs, f.PanelListeProfesseurs, 0);
        f.PanelFond->Show();
        if (QWidget* boutons = PanneauBoutonsAbsences()) {
            boutons->setParent(f.PanelTitre);
            boutons->move(std::max(0, f.PanelTitre->Width() - boutons->width() - 2), 0);
            boutons->show();
        }
        ActualiserGrilleAbsenceProf();
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        etatAbsProf.CoursChoisi = 0;
        EtatGrilles().CoursChoisiProfesseur = 0;
        LibererAbsencesGrilleProf();
        f.PanelFond->Hide();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F&) {
        etatAbsProf.Affiche = false;
        RendrePanneauBoutonsAbsences();
        if (ModeCourantAbsences() == kModeGrilleAbsenceProf) DefinirModeCourantAbsences(0);
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {});
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t) {
        f.ActualiserObjetDomaineAbsenceProf();
        f.ReinitiliserParametresGrilleAbsenceProf();
        etatAbsProf.CoursChoisi = 0;
        const uint32_t professeur = ProfesseurAbsProf();
        ConstruireAbsencesGrilleProf(professeur, etatAbsProf.Semaine);
        f.ListeAbsenceProfesseur->ViderSelection();
        f.ListeAbsenceProfesseur->DefinirNombreLignes(int(NombreLignesAbsencesGrilleProf()), 0, 0);
        f.DefinirTitreEtJournees();
        f.RemplirListeEleves();
        if (f.Grille) f.Grille->RafraichirGrille();
        f.ListeAbsenceProfesseur->Invalidate();
    };
    return e;
}

TVyxPanel* PanneauAbsProf(QWidget* parent, const char* nom, TAlign align) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetAlign(align);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

} // namespace

TFicheGrilleAbsenceProf::TFicheGrilleAbsenceProf(QWidget* owner) : TForm(owner) {
    setObjectName("FicheGrilleAbsenceProf");
    SetBorderStyle(TFormBorderStyle::bsNone);
    CreerElevesAbsProf();
    etatAbsProf.Semaine = std::max(1, TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines));
    PanelFond = PanneauAbsProf(this, "PanelFond", TAlign::alClient);
    // the size classes first, so that the halves below take the widths of the new class
    PanelFond->OnPreResize = [](TObject*) { AdapterTailleEcran(false); };
    PanelTitre = PanneauAbsProf(PanelFond, "PanelTitre", TAlign::alTop);
    PanelTitre->SetHeight(30);
    PanelTitre->SetColor(kCouleurTitreAbsProf);
    PanelListeBas = PanneauAbsProf(PanelFond, "PanelListeBas", TAlign::alBottom);
    PanelListeBas->SetHeight(160);
    PanelListeEtGrille = PanneauAbsProf(PanelFond, "PanelListeEtGrille", TAlign::alClient);
    PanelListeEtGrille->OnPostResize = [this](TObject*) { Disposer(); };
    PanelListeProfesseurs = PanneauAbsProf(PanelListeEtGrille, "PanelListeProfesseurs", TAlign::alNone);
    PanelGrilleAbsences = PanneauAbsProf(PanelListeEtGrille, "PanelGrilleAbsences", TAlign::alNone);
    PanelTitreGrille = PanneauAbsProf(PanelGrilleAbsences, "PanelTitreGrille", TAlign::alTop);
    PanelTitreGrille->SetHeight(20);
    LabelTitreGrille = vcl::Child<TLabel>(PanelTitreGrille, "LabelTitreGrille");
    LabelTitreGrille->SetAlign(TAlign::alClient);
    LabelTitreGrille->Alignment = TAlignment::taCenter;
    LabelTitreGrille->Font().SetStyle(fsBold);
    PanelGrille = PanneauAbsProf(PanelGrilleAbsences, "PanelGrille", TAlign::alClient);
    PanelGrille->OnPreResize = [this](TObject*) { ObjetDomaineAbsenceProf->SetHeight(36); };
    ObjetDomaineAbsenceProf = vcl::Child<TObjetDomaine>(PanelGrille, "ObjetDomaineAbsenceProf");
    ObjetDomaineAbsenceProf->SetAlign(TAlign::alBottom);
    ObjetDomaineAbsenceProf->SetHeight(36);
    PanelGrilleAbsenceprof = PanneauAbsProf(PanelGrille, "PanelGrilleAbsenceprof", TAlign::alClient);
    PanelListeEleve = PanneauAbsProf(PanelListeEtGrille, "PanelListeEleve", TAlign::alNone);
    PanelListeEleve->SetCaption(TraduireCle("EcnAffGrilleAbsenceProfElevesDuCours"));
    PanelListeEleve->SetBorderWidth(3);
    PanelTitreListeEleve = PanneauAbsProf(PanelListeEleve, "PanelTitreListeEleve", TAlign::alTop);
    PanelTitreListeEleve->SetHeight(22);
    PanelTitreListeEleve->Font().SetStyle(fsBold);
    PanelTitreListeEleve->SetBevelOuter(TBevelCut::bvRaised);

    ListeEleves = vcl::Child<TVyxStringList>(PanelListeEleve, "ListeEleves");
    ListeEleves->SetAlign(TAlign::alClient);
    ListeEleves->SetFixedRows(1);
    ListeEleves->SetFixedCols(0);
    ListeEleves->SetVyxOptions(AvecMultiSelec);
    ListeEleves->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        const int n = LigneDeLaListeAbsProf(ListeEleves, c.Y);
        return etatAbsProf.Eleves && n >= 1 && StockageAllerALaPosition(etatAbsProf.Eleves, 1, uint32_t(n));
    };
    ListeEleves->SurAvancer = [](TObject*, TListCoord) { return etatAbsProf.Eleves && StockageAllerAuSuivant(etatAbsProf.Eleves, 1); };
    ListeEleves->SurSauverPointeurs = [](TObject*) {
        if (etatAbsProf.Eleves) StockageSauverPosition(etatAbsProf.Eleves);
    };
    ListeEleves->SurRestaurerPointeurs = [](TObject*) {
        if (etatAbsProf.Eleves) StockageRestaurerPosition(etatAbsProf.Eleves);
    };
    ListeEleves->SurSelection = [](TObject*) {};

    ListeAbsenceProfesseur = vcl::Child<TVyxStringList>(PanelListeBas, "ListeAbsenceProfesseur");
    ListeAbsenceProfesseur->SetAlign(TAlign::alClient);
    ListeAbsenceProfesseur->SetFixedRows(1);
    ListeAbsenceProfesseur->SetFixedCols(0);
    ListeAbsenceProfesseur->SetVyxOptions(0);
    const auto accederAbsProf = [this](TObject*, TListCoord c) {
        const int n = LigneDeLaListeAbsProf(ListeAbsenceProfesseur, c.Y);
        return n >= 1 && uint32_t(n) <= NombreLignesAbsencesGrilleProf();
    };
    ListeAbsenceProfesseur->SurAccederAuPremier = accederAbsProf;
    ListeAbsenceProfesseur->SurAvancer = accederAbsProf;
    ListeAbsenceProfesseur->SurSauverPointeurs = [](TObject*) {};
    ListeAbsenceProfesseur->SurRestaurerPointeurs = [](TObject*) {};
    ListeAbsenceProfesseur->SurSelection = [this](TObject*) { ListeAbsenceProfesseurSurSelection(); };

    if (LoadResource("FLECHEBAS", TResourceType::Bitmap).isNull())
        RegisterResource("FLECHEBAS", TResourceType::Bitmap, [] { return DessinerFlecheAbsProf(false); });
    if (LoadResource("FLECHEHAUT", TResourceType::Bitmap).isNull())
        RegisterResource("FLECHEHAUT", TResourceType::Bitmap, [] { return DessinerFlecheAbsProf(true); });

    ObjetDomaineAbsenceProf->SurPostModificationDomaine = [this](TObject*, int) {
        if (TCustomDomaine* d = ObjetDomaineAbsenceProf->LireDomaine(1)) VieScolaire.Semaines = d->Domaine;
        etatAbsProf.Semaine = std::max(1, TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines));
        ActualiserGrilleAbsenceProf();
        DefinirPeriodeVieScolaireDomaine(VieScolaire.Semaines);
    };
    PanelFond->Hide();

    CreerGrilleSemaine(Grille, PanelGrilleAbsenceprof, 0, 0, ProfesseurAbsProf(), etatAbsProf.Semaine, NombreJoursOuvres(),
                       UsageGrille::AbsencesProfesseurs);
    if (TGrilleZoom* g = Grille.get()) {
        g->SetEpaisseurTitreColonnes(22);
        g->SetMargeDroite(2);
        g->SetMargeBasse(8);
        g->Reponses.CouleurPlace = [](uint32_t place, TColor& couleur) {
            couleur = CouleurAbsenceProfPlace(int32_t(place));
            return true;
        };
        g->OnDrawCell = [g](TObject*, int colonne, int ligne, const TRect& r) {
            DessinerCelluleGrilleAbsProf(*g, g->PanelCellules()->Canvas(), r, colonne, ligne);
        };
        g->SurGrilleMouseDown = [this, g](TObject*, TMouseButton, TShiftState s, int, int, TCoordonneeGrille c) {
            g->SourisEnfonceeZoom(s);
            GrilleAbsenceProfSurGrilleMouseDown(c.X, c.Y);
        };
        g->SurGrilleMouseUp = [](TObject*, TMouseButton, TShiftState, int, int, TCoordonneeGrille) {};
        g->SurGrilleMouseMove = [g](TObject*, TShiftState, int, int, TCoordonneeGrille) {
            if (ProfesseurConnecte != 0) g->PanelCellules()->SetCursor(crDefault);
        };
        g->show();
    }
    ActualiserObjetDomaineAbsenceProf();
}

TFicheGrilleAbsenceProf::~TFicheGrilleAbsenceProf() {
    LibererGrilleSemaine(Grille);
    LibererElevesAbsProf();
}

void TFicheGrilleAbsenceProf::ActualiserObjetDomaineAbsenceProf() {
    // one week at a time: a longer shared set keeps its first week
    TypeDomaineHebdomadaire& s = VieScolaire.Semaines;
    if (TMethodesDomaine::NombreSemaines(s) > 1) {
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(s);
        s.Vider();
        s.Ajouter(premiere);
    }
    if (s.EstVide()) DomaineSemaineDuJour(s);
    etatAbsProf.Semaine = std::max(1, TMethodesDomaine::PremiereSemaine(s));
    PreparerChoixSemainesAnnee(*ObjetDomaineAbsenceProf, meUneSeuleSemaine, s);
}

void TFicheGrilleAbsenceProf::ReinitiliserParametresGrilleAbsenceProf() {
    if (!Grille) return;
    const int32_t jours = NombreJoursOuvres(), ppj = PlacesParJourGrille();
    if (Grille->NombreJournees() != jours) Grille->CreerJournees(jours);
    Grille->SetRowCount(ppj);
    Grille->SetVisibleRow(std::max(1, std::min(ppj, 30)));
    Grille->SetColCount(jours);
    Grille->SetVisibleCol(std::max(1, jours));
}

void TFicheGrilleAbsenceProf::DeclarerColonnes() {
    struct ColonneAbsProf {
        const char* Nom;
        int Largeur;
        const char* Titre;
        const char* Hint;
    };
    static constexpr ColonneAbsProf kAbsences[] = {
        {"1", 100, "EcnAffGrilleAbsenceProfStatut", "EcnAffGrilleAbsenceProfHintStatutMotifAbsence"},
        {"2", 150, "EcnAffGrilleAbsenceProfMotif", nullptr},
        {"3", 230, "EcnAffGrilleAbsenceProfDate", nullptr},
        {"4", 140, "EcnAffGrilleAbsenceProfHeures", "EcnAffGrilleAbsenceProfHintCoursNonAssuresA"},
        {"5", 150, "EcnAffGrilleAbsenceProfRemplacant", nullptr},
        {"6", 190, "EcnAffGrilleAbsenceProfMatiere", "EcnAffGrilleAbsenceProfHintMatiereRemplacement"},
    };
    static constexpr ColonneAbsProf kEleves[] = {
        {"1", 183, "EcnAffGrilleAbsenceProfNom", nullptr},
        {"2", 70, "EcnAffGrilleAbsenceProfDateEntree", nullptr},
        {"3", 70, "EcnAffGrilleAbsenceProfDateSortie", nullptr},
    };
    const auto declarer = [](TVyxStringList* liste, const auto& colonnes, auto dessiner) {
        liste->SupprimerColonnes();
        int numero = 1;
        for (const ColonneAbsProf& k : colonnes) {
            const std::string titre = TraduireCle(k.Titre);
            liste->AjouterColonne(
                k.Nom, k.Largeur, [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { DessinerTitreAbsProf(l, r, titre); },
                nullptr,
                [numero, dessiner](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState e) { dessiner(numero, l, row, r, e); },
                nullptr, k.Hint ? TraduireCle(k.Hint) : std::string());
            ++numero;
        }
        liste->EcrireHauteurLigne(0, 32);
    };
    declarer(ListeAbsenceProfesseur, kAbsences, DessinerCelluleAbsProf);
    declarer(ListeEleves, kEleves, DessinerEleveAbsProf);
}

void TFicheGrilleAbsenceProf::RemplirListeEleves() {
    ListeEleves->ViderSelection();
    PanelTitreListeEleve->SetCaption(RemplirElevesGrilleAbsenceProf(etatAbsProf.CoursChoisi, etatAbsProf.Semaine));
    ListeEleves->DefinirNombreLignes(int(NombreElevesAbsProf()), 0, 0);
    ListeEleves->Invalidate();
}

void TFicheGrilleAbsenceProf::DefinirTitreEtJournees() {
    const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
    std::string titre = TraduireCle("EcnAffGrilleAbsenceProfTitreGrilleSansSelection");
    if (s.Nombre() == 1)
        if (const auto p = LireEnregistrement<Professeur>(s.Premier()))
            titre = TraduireCle("EcnAffGrilleAbsenceProfTitreGrille") + p->Nom.Texte() + " " + p->Prenom.Texte();
    LabelTitreGrille->SetCaption(titre);
    if (!Grille) return;
    // the week, then the teacher on its open days that are no holiday
    AfficherSemaineGrille(*Grille, etatAbsProf.Semaine, 0);
    AfficherProfesseurGrille(*Grille, ProfesseurAbsProf());
    Grille->ChangerQuinzaine(DomaineDonnerTypeQuinzaine(VieScolaire.Semaines));
    EtatGrilles().CoursChoisiProfesseur = 0;
}

void TFicheGrilleAbsenceProf::Disposer() {
    QWidget* hote = ecranAbsProf.Hote();
    if (!hote || !etatAbsProf.Affiche) return;
    const int w = PanelListeEtGrille->Width(), h = PanelListeEtGrille->Height();
    const int professeurs = hote->width() == 1280 ? 330 : std::clamp(w / 4, 220, 420);
    PanelListeProfesseurs->SetBounds(0, 0, professeurs, h);
    DisposerListeProfesseurs();
    const int eleves = std::min(ListeEleves->CalculerLargeurTotale() + 30, std::max(0, w - professeurs - 200));
    PanelListeEleve->SetBounds(std::max(0, w - eleves), 0, eleves, h);
    PanelGrilleAbsences->SetBounds(professeurs + 5, 0, std::max(0, w - professeurs - eleves - 10), h);
    if (QWidget* boutons = PanneauBoutonsAbsences(); boutons && boutons->parentWidget() == PanelTitre)
        boutons->move(std::max(0, PanelTitre->Width() - boutons->width() - 2), std::max(0, (PanelTitre->Height() - boutons->height()) / 2));
    if (Grille) {
        Grille->Redimensionner(0);
        Grille->MettreAJourTitres();
    }
    PanelListeEtGrille->update();
}

void TFicheGrilleAbsenceProf::GrilleAbsenceProfSurGrilleMouseDown(int32_t colonne, int32_t ligne) {
    if (!Grille) return;
    // the week grid's own rule: a closed half-day or an empty place keeps the choice
    ClicGrilleProfesseur(*Grille, colonne, ligne);
    const uint32_t cours = EtatGrilles().CoursChoisiProfesseur;
    if (cours == 0 || cours == etatAbsProf.CoursChoisi) return;
    etatAbsProf.CoursChoisi = cours;
    RemplirListeEleves();
    Grille->RafraichirGrille();
}

void TFicheGrilleAbsenceProf::ListeAbsenceProfesseurSurSelection() {
    if (ListeAbsenceProfesseur->NombreLignesSelectionnees() == 0) return;
    if (!BasculerLigneAbsenceGrilleProf(uint32_t(ListeAbsenceProfesseur->LigneSelectionnee(1)))) return;
    ListeAbsenceProfesseur->DefinirNombreLignes(int(NombreLignesAbsencesGrilleProf()), 0, 0);
    ListeAbsenceProfesseur->Invalidate();
}

void AfficherGrilleAbsenceProf(QWidget* hote) {
    if (ecranAbsProf.Affichee() || ModeCourantAbsences() == kModeGrilleAbsenceProf) return;
    // the page may come back to this mode for a user who may not see it (another user, another base)
    if (!AdministrationEcrans.AutoriseAccesAbsencesProfesseurs()) return;
    ecranAbsProf.Afficher(hote);
}

void RetirerGrilleAbsenceProf() {
    if (ModeCourantAbsences() != kModeGrilleAbsenceProf) return;
    ecranAbsProf.Retirer();
}

void ActualiserGrilleAbsenceProf() {
    if (ModeCourantAbsences() != kModeGrilleAbsenceProf) return;
    ecranAbsProf.Actualiser();
}

void RedimensionnerGrilleAbsenceProf() { ecranAbsProf.Redimensionner(); }

TFicheGrilleAbsenceProf* FicheGrilleAbsenceProf() { return FicheAbsProf(); }
bool GrilleAbsenceProfAffichee() { return etatAbsProf.Affiche; }
int32_t SemaineGrilleAbsenceProf() { return etatAbsProf.Semaine; }
uint32_t CoursChoisiGrilleAbsenceProf() { return etatAbsProf.CoursChoisi; }

void InitialiserGrilleAbsenceProf() {
    etatAbsProf = {};
    TVueCoquille m;
    m.Couleur = 0x00FFFF00;
    m.Activer = [](QWidget* hote, int32_t) { AfficherGrilleAbsenceProf(hote); };
    m.Desactiver = RetirerGrilleAbsenceProf;
    m.Actualiser = [](int32_t) { ActualiserGrilleAbsenceProf(); };
    m.Redimensionner = RedimensionnerGrilleAbsenceProf;
    InscrireModeAbsences(kModeGrilleAbsenceProf, std::move(m));
}

void FinaliserGrilleAbsenceProf() {
    ecranAbsProf.Finaliser();
    LibererAbsencesGrilleProf();
    LibererElevesAbsProf();
    etatAbsProf = {};
}

} // namespace tvl
