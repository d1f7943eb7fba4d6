// The notebook recap's printout: the recap table rebuilt for the subjects printed, its entry rows
// turned into printed rows under the page header, dates kept with what follows them, and the
// screen's own table rebuilt at the end.
#include "homework/ImpCahierDeTexteRecapitulatif.h"

#include <algorithm>

#include "controls/RegistreCoquille.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/EtatCahierDeTexte.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierCommun.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include <QSignalBlocker>

#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpRecapCdT = "impCahierDeTexteRecapitulatif";
constexpr const char* kCleUneParPage = "EstUneMatiereParPage";
constexpr const char* kClePieces = "EstAvecPiecesJointes";
constexpr const char* kCleSites = "EstAvecSitesInternet";
constexpr double kPoidsImpRecapCdT[3] = {40, 100, 400};
// Below this many rows a page the printout refuses.
constexpr uint32_t kLignesParPageMinImpRecapCdT = 6;
constexpr int kPageRecapImpCdT = 3;
// The page header's rows: title, blank, period, blank.
constexpr uint32_t kLignesEnTeteImpRecapCdT = 4;

TFicheImpCdTRecapitulatif* ouverteImpRecapCdT = nullptr;

std::string Rogne(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(uint8_t(s[a]))) ++a;
    while (b > a && std::isspace(uint8_t(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string NomCibleImpRecapCdT() {
    std::string t;
    if (CibleRecapCDT.Numero == 0) return t;
    if (CibleRecapCDT.Groupes) GroupeDonnerNomDe(CibleRecapCDT.Numero, t);
    else LireNomClasse(CibleRecapCDT.Numero, t);
    return Rogne(t);
}

// The labels of the entry's files (or links), its works' included, joined by ", ".
std::string LibellesDocumentsImpRecapCdT(uint32_t cahier, uint32_t travail, uint8_t nature) {
    struct Collecte {
        uint8_t Nature;
        std::vector<std::string> Libelles;
    } c{nature, {}};
    const auto ajouter = [](void* v) {
        auto* c = static_cast<Collecte*>(v);
        const DocumentJoint& d = DocumentJointCourant();
        const std::string l = Rogne(d.Libelle.Texte());
        if (d.Nature == c->Nature && std::find(c->Libelles.begin(), c->Libelles.end(), l) == c->Libelles.end()) c->Libelles.push_back(l);
        return false; // true would end the walk
    };
    if (travail) TravailAFaireParcourirDocuments(travail, ajouter, &c);
    else CahierDeTexteParcourirDocuments(cahier, ajouter, &c);
    std::string t;
    for (const std::string& l : c.Libelles) t += (t.empty() ? "" : ", ") + l;
    return t;
}

} // namespace

TFicheImpCdTRecapitulatif::TFicheImpCdTRecapitulatif(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpCdTRecapitulatif");
    QRVCLReport1.Font.SetName("Arial");
    QRVCLReport1.Font.SetSize(8);
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    ReglagesPanneauImpression r;
    r.Ressources = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, r);
    RelierFicheImpression(this);
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 440, 80);
    GroupBoxOptions->hide();
    CheckBoxUnePageParMatiere = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxUnePageParMatiere").Bounds(10, 18, 420, 18);
    CheckBoxAvecPiecesJointes = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecPiecesJointes").Bounds(10, 38, 420, 18);
    CheckBoxAvecSitesInternet = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecSitesInternet").Bounds(10, 58, 420, 18);
    ouverteImpRecapCdT = this;
    for (const MatiereListeRecap& m : ListerMatieresRecap(PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin)) periode_.push_back(m.Matiere);
    if (CibleRecapCDT.Numero == 0 || periode_.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpCdTRecapitulatif::~TFicheImpCdTRecapitulatif() {
    if (ouverteImpRecapCdT == this) ouverteImpRecapCdT = nullptr;
}

void TFicheImpCdTRecapitulatif::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    ChargerPanneauImpression(p, kOptionsImpRecapCdT);
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpRecapCdT);
    const std::pair<QCheckBox*, const char*> boites[] = {
        {CheckBoxUnePageParMatiere, kCleUneParPage}, {CheckBoxAvecPiecesJointes, kClePieces}, {CheckBoxAvecSitesInternet, kCleSites}};
    for (const auto& [b, cle] : boites) {
        const QSignalBlocker silence(b);
        b->setChecked(o && o->LireBooleen(cle, false));
    }
    CheckBoxUnePageParMatiere->setText(AnsiToQString(TraduireCle("EcnImpCdTRecapitulatifUneMatiereParPage")));
    CheckBoxAvecPiecesJointes->setText(AnsiToQString(TraduireCle("EcnImpCdTRecapitulatifAvecPiecesJointes")));
    CheckBoxAvecSitesInternet->setText(AnsiToQString(TraduireCle("EcnImpCdTRecapitulatifAvecSitesInternet")));
    p.SetRessourcesAffichage(true);
    p.AfficherRessourceExtraction(false);
    if (MatieresSelectionneesRecap.Nombre == 0) {
        p.CocherRessourceSelection(false);
        p.ActiverRessourceSelection(false);
        p.CocherRessourceTout(true);
    }
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    p.AjouterControleMiseEnPage(GroupBoxOptions);
    OuvrirPanneauImpression(*this, p, 494, 468, TraduireCle("EcnImpCdTRecapitulatifTitreFenetre"));
    // the panel built: the subjects selected in the picker, and those of the period
    p.DefinirLibelleSelection(TraduireCle("EcnImpCdTRecapitulatifMatieresSelectionnees"));
    p.DefinirLibelleTout(TraduireCle("EcnImpCdTRecapitulatifToutesLesMatieres"));
    p.DefinirNombreSelection(int32_t(MatieresSelectionneesRecap.Nombre), true);
    p.DefinirNombreTout(int32_t(periode_.size()), true);
}

void TFicheImpCdTRecapitulatif::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpRecapCdT);
    if (!o) return;
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kCleUneParPage, CheckBoxUnePageParMatiere->isChecked());
    o->AjouterBooleen(kClePieces, CheckBoxAvecPiecesJointes->isChecked());
    o->AjouterBooleen(kCleSites, CheckBoxAvecSitesInternet->isChecked());
}

void TFicheImpCdTRecapitulatif::QRVCLImprimante1InitialiserLesParametres() { EnteteSansPiedImpression(*QRVCLImprimante1, false, ""); }

void TFicheImpCdTRecapitulatif::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

std::vector<uint32_t> TFicheImpCdTRecapitulatif::MatieresAImprimer(bool selection) const {
    if (!selection) return periode_;
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < MatieresSelectionneesRecap.Nombre; ++i) v.push_back(MatieresSelectionneesRecap.Valeurs[i]);
    return v;
}

bool TFicheImpCdTRecapitulatif::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpCdTRecapitulatifTitreDocument");
    p.LignesFixes = 1;
    p.LignesParPageMin = kLignesParPageMinImpRecapCdT;
    p.Remplir = [this](uint32_t parPage) {
        ConstruireLignes(parPage, MatieresAImprimer(RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpCdTRecapitulatif::Ajouter(uint8_t genre, const std::string& t1, const std::string& t2, const std::string& t3, uint8_t icone,
                                        bool premier) {
    LigneImpRecapCdT& l = lignes_.Nouvelle();
    l.Genre = genre;
    l.Texte1.Affecter(t1);
    l.Texte2.Affecter(t2);
    l.Texte3.Affecter(t3);
    l.Icone = icone;
    l.Premier = premier;
    lignes_.Ajouter();
}

void TFicheImpCdTRecapitulatif::CompleterLigne() {
    if (parPage_ && lignes_.Nombre() % parPage_ != 0) Ajouter(kImpRecapCdTBlanc);
}

void TFicheImpCdTRecapitulatif::CompleterPage() {
    while (parPage_ && lignes_.Nombre() % parPage_ != 0) Ajouter(kImpRecapCdTBlanc);
}

void TFicheImpCdTRecapitulatif::GarderAvecLaSuite() {
    const uint32_t n = lignes_.Nombre();
    if (!parPage_ || (n % parPage_ != 0 && (n + 1) % parPage_ != 0 && (n + 2) % parPage_ != 0)) return;
    // a page holding its header alone has no better place to give (six rows a page)
    if (n % parPage_ == kLignesEnTeteImpRecapCdT) return;
    CompleterPage();
    EnTete(true);
}

void TFicheImpCdTRecapitulatif::PageNeuveSiBesoin() {
    if (parPage_ && lignes_.Nombre() % parPage_ == 0) EnTete(true);
}

void TFicheImpCdTRecapitulatif::EnTete(bool suite) {
    Ajouter(kImpRecapCdTTitre, suite ? titre_ + " (" + TraduireCle("EcnImpCdTRecapitulatifSuite") + ")" : titre_);
    CompleterLigne();
    std::string periode;
    if (PanelPeriodeAbsenceAncre && FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(periode);
    Ajouter(kImpRecapCdTPeriode, periode);
    CompleterLigne();
}

std::vector<double> TFicheImpCdTRecapitulatif::Largeurs() const {
    const double somme = kPoidsImpRecapCdT[0] + kPoidsImpRecapCdT[1] + kPoidsImpRecapCdT[2];
    const double s = LargeurImprimableImpCahier(QRVCLReport1) / somme;
    return {kPoidsImpRecapCdT[0] * s, kPoidsImpRecapCdT[1] * s, kPoidsImpRecapCdT[2] * s};
}

void TFicheImpCdTRecapitulatif::ConstruireLignes(uint32_t parPage, const std::vector<uint32_t>& matieres) {
    if (!lignes_.Existe() || matieres.empty()) return;
    parPage_ = parPage;
    const bool uneParPage = CheckBoxUnePageParMatiere->isChecked();
    const std::string base = TraduireCle(CibleRecapCDT.Groupes ? "EcnAffCahierTexteTitrePourGroupe" : "EcnAffCahierTexteTitrePourClasse") + " " +
                             NomCibleImpRecapCdT();
    const auto construire = [](const std::vector<uint32_t>& m) {
        LongSet s{};
        LongSetInitialiser(s);
        for (uint32_t x : m) LongSetAjouter(x, s);
        ConstruireRecapCahierDeTexte(s);
        LongSetLiberer(s);
    };
    if (!uneParPage) {
        titre_ = base;
        construire(matieres);
        LignesDuRecap(false, base);
    } else {
        for (uint32_t m : matieres) {
            titre_ = base + " " + TraduireCle("EcnImpCdTRecapitulatifEn") + " " + Rogne(LireLibelleMatiere(m));
            construire({m});
            const uint32_t avant = lignes_.Nombre();
            LignesDuRecap(true, titre_);
            if (lignes_.Nombre() != avant) CompleterPage();
        }
    }
    // the screen takes its own table back
    if (FicheRecapitulatifCahierDeTexte()) ActualiserRecapCahierDeTexte(true);
}

void TFicheImpCdTRecapitulatif::LignesDuRecap(bool uneParPage, const std::string&) {
    const uint32_t n = NombreLignesRecapCahierDeTexte();
    if (n == 0) return;
    const std::vector<double> l = Largeurs();
    const bool pieces = CheckBoxAvecPiecesJointes->isChecked(), sites = CheckBoxAvecSitesInternet->isChecked();
    // rows of an entry's attached items: the files, then the links, each list's first row marked
    const auto documents = [&](uint32_t cahier, uint32_t travail, uint8_t genre, double largeur) {
        const std::pair<bool, uint8_t> listes[] = {{pieces, kNatureDocumentFichier}, {sites, kNatureDocumentLien}};
        for (const auto& [oui, nature] : listes) {
            if (!oui) continue;
            const std::string t = LibellesDocumentsImpRecapCdT(cahier, travail, nature);
            if (t.empty()) continue;
            const uint8_t icone = nature == kNatureDocumentFichier ? kImpRecapCdTIconeFichier : kImpRecapCdTIconeLien;
            const std::vector<std::string> lignes = CouperTexteImpCahier(QRVCLReport1, t, largeur);
            for (size_t i = 0; i < lignes.size(); ++i) {
                PageNeuveSiBesoin();
                if (genre == kImpRecapCdTContenu) Ajouter(genre, {}, {}, lignes[i], icone, i == 0);
                else Ajouter(genre, {}, lignes[i], {}, icone, i == 0);
            }
        }
    };
    EnTete(false);
    double jour = -1;
    for (uint32_t i = 1; i <= n; ++i) {
        if (!AllerALigneRecapCahierDeTexte(i)) continue;
        const LigneRecapCahierDeTexte ligne = LigneRecapCourante();
        if (ligne.GenreEntete != kEnteteRecapAucun || ligne.LigneCours) continue;
        if (ligne.Date != jour) {
            jour = ligne.Date;
            GarderAvecLaSuite();
            Ajouter(kImpRecapCdTJour, MajusculeInitialeImpCahier(FormaterDateHeure("dddd d mmmm", TDateTime(jour))));
            CompleterLigne();
        }
        PageNeuveSiBesoin();
        std::string categorie;
        LireCategorieLigneRecap(categorie);
        std::string t = Rogne(categorie);
        if (!uneParPage) {
            const std::string matiere = Rogne(LireLibelleMatiere(ligne.Matiere));
            t = t.empty() ? matiere : matiere + " - " + t;
        }
        const auto cahier = ligne.Cahier ? LireEnregistrement<CahierDeTexte>(ligne.Cahier) : std::nullopt;
        if (!t.empty()) t += " : ";
        if (cahier) t += Rogne(cahier->Titre.Texte());
        Ajouter(kImpRecapCdTCours, LireLibelleCoursLigneRecap(false).substr(0, 5), {}, t);
        std::string contenu;
        if (cahier && cahier->Contenu) RecupererTexteChaine(cahier->Contenu, contenu);
        else if (!cahier) LireTexteCahierNonRempli(contenu);
        for (const std::string& x : CouperTexteImpCahier(QRVCLReport1, contenu, l[1] + l[2])) {
            PageNeuveSiBesoin();
            Ajouter(kImpRecapCdTContenu, {}, {}, x);
        }
        if (cahier) {
            documents(ligne.Cahier, 0, kImpRecapCdTContenu, l[1] + l[2]);
            double echeance = -1;
            for (uint32_t w : CahierDeTexteListerTravaux(ligne.Cahier)) {
                const auto travail = LireEnregistrement<TravailAFaire>(w);
                if (!travail) continue;
                const std::vector<std::string> lignes = CouperTexteImpCahier(QRVCLReport1, Rogne(travail->Libelle.Texte()), l[2]);
                for (size_t k = 0; k < lignes.size(); ++k) {
                    PageNeuveSiBesoin();
                    std::string pourLe;
                    if (k == 0 && travail->DateEcheance != echeance && travail->DateEcheance > 0)
                        pourLe = TraduireCle("EcnImpCdTRecapitulatifPourLe") + " " + FormaterDateHeure("d mmmm", TDateTime(travail->DateEcheance)) + " :";
                    Ajouter(kImpRecapCdTTravail, {}, lignes[k], pourLe);
                }
                echeance = travail->DateEcheance;
                documents(ligne.Cahier, w, kImpRecapCdTTravail, l[2]);
            }
        }
        CompleterLigne();
    }
}

// ---- the page band -----------------------------------------------------------------------------

void TFicheImpCdTRecapitulatif::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.EnMesure) return;
    const std::vector<double> l = Largeurs();
    for (int k = 1; k <= 3; ++k)
        bande->AjouterColonne(0, 255, l[size_t(k - 1)], [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(b, k, ligne, etat, c, rect);
        });
}

bool TFicheImpCdTRecapitulatif::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpCdTRecapitulatif::DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapCdT& l = lignes_.Courante();
    const int taille = c.Font.Size();
    const auto travers = [&](int premiere, bool deuxLignes) {
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, 3);
        if (deuxLignes && !etat.DerniereLignePage) b.CalculerPositionLignes(r, ligne, ligne + 1);
        return r;
    };
    const auto texte = [&](const TRect& r, const std::string& t, uint16_t format, TFontStyles style, int plus) {
        if (t.empty()) return;
        c.Font.SetSize(taille + plus);
        b.DessinerCellule(c, r, t, format | DT_VCENTER, 0, clWhite, style, clBlack, true);
        c.Font.SetSize(taille);
    };
    const auto icone = [&] {
        const QImage image = LoadResource(l.Icone == kImpRecapCdTIconeFichier ? "Trombonne" : "Info", TResourceType::Bitmap);
        if (image.isNull()) return;
        TRect r = rect;
        r.Left = std::max(r.Left, r.Right - r.Height());
        TQRVCLReport::ReduireRectCarreCentre(r, 0.875);
        TBitmap bitmap;
        bitmap.SetSize(image.width(), image.height());
        bitmap.Canvas().Draw(0, 0, image);
        QRVCLReport1.DessinerImage(c, r, &bitmap, clNone);
    };
    switch (l.Genre) {
    case kImpRecapCdTTitre:
        if (colonne == 1) texte(travers(1, true), l.Texte1.Texte(), DT_CENTER, fsBold, 3);
        break;
    case kImpRecapCdTPeriode:
        if (colonne == 1) texte(travers(1, false), l.Texte1.Texte(), DT_CENTER, fsBold, 2);
        break;
    case kImpRecapCdTJour:
        if (colonne == 1) texte(travers(1, true), l.Texte1.Texte(), DT_LEFT, fsBold | fsUnderline, 0);
        break;
    case kImpRecapCdTCours:
        if (colonne == 1) texte(rect, l.Texte1.Texte(), DT_LEFT, 0, 0);
        else if (colonne == 2) texte(travers(2, false), l.Texte3.Texte(), DT_LEFT, fsBold, 0);
        break;
    case kImpRecapCdTContenu:
        if (colonne == 1 && l.Premier) icone();
        else if (colonne == 2) texte(travers(2, false), l.Texte3.Texte(), DT_LEFT, 0, 0);
        break;
    case kImpRecapCdTTravail:
        if (colonne == 2 && l.Icone == kImpRecapCdTSansIcone) texte(rect, l.Texte3.Texte(), DT_LEFT, fsBold | fsItalic, 0);
        else if (colonne == 2 && l.Premier) icone();
        else if (colonne == 3) texte(rect, l.Texte2.Texte(), DT_LEFT, 0, 0);
        break;
    default: break;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

bool LancerImpCdTRecapitulatif(bool requeteSeule) {
    if (PageCahierDeTexte() != kPageRecapImpCdT || VueRecapCahierCourante() != kVueRecapCahier || !FicheRecapitulatifCahierDeTexte())
        return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpCdTRecapitulatif>();
}

void InitialiserImpCahierDeTexteRecapitulatif() {
    RegistreCoquille().AjouterRepondeurImpression("ImpCahierDeTexteRecapitulatif", LancerImpCdTRecapitulatif);
}

void FinaliserImpCahierDeTexteRecapitulatif() {
    if (ouverteImpRecapCdT) ouverteImpRecapCdT->Close();
}

} // namespace tvl
