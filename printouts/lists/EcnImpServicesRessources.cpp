#include "printouts/lists/EcnImpServicesRessources.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/FicheServices.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ListeServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionUnTableau = "EstUnTableauParRessource";
constexpr uint32_t kLignesBlocTitre = 4;

// Ce qui change d'un genre à l'autre (1 matières ... 5 élèves).
struct DescriptionGenre {
    const char* Cle;
    const char* TitreFenetre;
    const char* TitrePage;
    const char* TitreSelection;
    const char* TitreOption;
};
const DescriptionGenre kGenres[] = {
    {"impServiceMatiere", "EcnImpServicesRessourcesMatiereTitreFenetre", "EcnImpServicesRessourcesListeServicesMatiere",
     "EcnServicesTitrePourSelectionMatiere", "EcnImpServicesRessourcesUnTableauParMatiere"},
    {"impServiceProfesseur", "EcnImpServiceProfClasseGroupeProfTitreFenetre", "EcnImpServiceProfClasseGroupeListeServiceProf",
     "EcnServicesTitrePourSelectionProfesseur", "EcnImpServiceProfClasseGroupeUnTableauParProfesseur"},
    {"impServiceClasse", "EcnImpServiceProfClasseGroupeClasseTitreFenetre", "EcnImpServiceProfClasseGroupeListeServiceClasse",
     "EcnServicesTitrePourSelectionClasse", "EcnImpServiceProfClasseGroupeUnTableauParClasse"},
    {"impServiceGroupe", "EcnImpServiceProfClasseGroupeGroupeTitreFenetre", "EcnImpServiceProfClasseGroupeListeServiceGroupe",
     "EcnServicesTitrePourSelectionGroupe", "EcnImpServiceProfClasseGroupeUnTableauParGroupe"},
    {"impServiceEleve", "EcnImpServiceEleveTitreFenetre", "EcnImpServiceEleveListeServicesParEleves",
     "EcnServicesTitrePourSelectionEleve", "EcnImpServiceEleveUnTableauParEleve"},
};
const DescriptionGenre& Decrire(uint8_t genre) { return kGenres[std::clamp<int>(genre, 1, 5) - 1]; }

// Les colonnes, dans leur ordre, à leurs largeurs relatives.
enum ColonneImpServices { cMatiere, cClasseGroupe, cProfesseur, cFacultatif, cDevoirs, cVolume, cCoefficient, cPeriode, cActives };
constexpr double kLargeurs[] = {400, 380, 400, 100, 130, 140, 130, 130, 150};

constexpr TColor kJaunePale = 0xBBFFFF, kJaune = 0x80FFFF, kGrisClair = 0xE1E1E1, kSansCoefficient = 0x80E1E1;
constexpr TColor kCouleursCoefficient[] = {kSansCoefficient, kJaunePale, kJaune, kGrisClair, clWhite};

TFicheImpServicesRessources* OuverteEcnImpServicesRessources = nullptr;

TUniteTable& UniteDuGenre(uint8_t genre) {
    switch (genre) {
    case kListeParMatieres: return UniteMatieres();
    case kListeParProfesseurs: return UniteProfesseurs();
    case kListeParClasses: return UniteClasses();
    case kListeParGroupes: return UniteGroupes();
    default: return UniteEleves();
    }
}

// Une ressource que "Tout" imprime (sans la matière par défaut ni les historiques), ou que
// l'extraction imprime ; la table du genre est sur elle.
bool RessourceRetenue(uint8_t genre, bool extraite) {
    switch (genre) {
    case kListeParMatieres: return !MatiereEstParDefaut() && (!extraite || MatiereCourante().Extraite);
    case kListeParProfesseurs: return !ProfesseurCourant().Historique && (!extraite || ProfesseurCourant().Extrait);
    case kListeParClasses: return !ClasseCourante().Historique && (!extraite || ClasseCourante().Extraite);
    case kListeParGroupes: return !extraite || GroupeCourant().Extrait;
    default: return !EleveCourant().Historique && (!extraite || EleveCourant().Extrait);
    }
}

std::string NomRessource(uint8_t genre, uint32_t ressource) {
    TTableStockage* t = UniteDuGenre(genre).Table();
    if (!t) return {};
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, ressource)) return {};
    std::string nom;
    switch (genre) {
    case kListeParMatieres: return MatiereCourante().Libelle.Texte();
    case kListeParProfesseurs: return FormaterNomProfesseurCourant(true, 2);
    case kListeParClasses: LireNomClasseCourante(nom); return nom;
    case kListeParGroupes: return LireNomGroupeCourant();
    default: LireNomPrenomEleveCourant(nom); return nom;
    }
}

// L'affichage des services que l'écran courant montre, pour son tri ; nul : le tri par défaut.
TFicheAffichageService* AffichageMontre(uint8_t genre) {
    if (FicheServices() && FicheServices()->isVisible()) return FicheServices()->AffichageService;
    if (genre == kListeParClasses) return ListeServicesClasse();
    if (genre == kListeParProfesseurs) return ServicesDuProfesseur();
    return nullptr;
}

std::string Couper(std::string texte, size_t n) {
    if (texte.size() > n) texte.resize(n);
    return texte;
}

std::string TextePeriodeChoisie() {
    if (FicheAffichagePeriode && FicheAffichagePeriode->CBPeriode)
        return win::FromQString(FicheAffichagePeriode->CBPeriode->currentText());
    std::string nom;
    if (AffichagePeriodes.Selection.Periode) RecupererNomPeriode(AffichagePeriodes.Selection.Periode, nom);
    return nom;
}

const QImage& CocheVerteImpServices() {
    static const QImage image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

} // namespace

std::vector<PlaceLigneImpServices> DisposerTableauServices(uint32_t services, uint32_t parPage, uint32_t faites) {
    std::vector<PlaceLigneImpServices> v;
    if (services == 0) return v;
    auto bloc = [&v](bool suite) {
        v.push_back({TypeLigneImpServices::Titre, suite});
        v.push_back({TypeLigneImpServices::Vide});
        v.push_back({TypeLigneImpServices::EnTete1});
        v.push_back({TypeLigneImpServices::EnTete2});
    };
    bloc(false);
    for (uint32_t i = 0; i < services; ++i) {
        if (parPage && (faites + v.size()) % parPage == 0) bloc(true);
        v.push_back({TypeLigneImpServices::Service, false, i});
    }
    // le tableau suivant commence en haut d'une page
    while (parPage && (faites + v.size()) % parPage != 0) v.push_back({TypeLigneImpServices::Vide});
    return v;
}

std::string TexteCoefficientImpServices(int32_t coefficient, bool coefficientsDefinis) {
    if (coefficient >= 0) return TexteCoefficient(coefficient);
    return coefficientsDefinis ? "x,xx" : "";
}

TFicheImpServicesRessources::TFicheImpServicesRessources(uint8_t genre, QWidget* owner)
    : TForm(owner), Genre(std::clamp<uint8_t>(genre, kListeParMatieres, kListeParEleves)) {
    setObjectName("FicheImpServicesRessources");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    GroupBoxOptions = new QGroupBox(this);
    GroupBoxOptions->setObjectName("GroupBoxOptions");
    CheckBoxUnTableauParRessource = new QCheckBox(GroupBoxOptions);
    CheckBoxUnTableauParRessource->setObjectName("CheckBoxUnTableauParRessource");
    QObject::connect(CheckBoxUnTableauParRessource, &QCheckBox::toggled, this, [this](bool b) { UnTableauParRessource = b; });
    RelierFicheImpression(this);
    // une colonne de coefficient par période sous la sélection où l'écran des services les montre
    if (Genre != kListeParEleves) Periodes = PeriodesCoefficientsServices();
    if (Ressources(TRessourceImpression::Tout).empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpServicesRessources = this;
}

TFicheImpServicesRessources::~TFicheImpServicesRessources() {
    if (OuverteEcnImpServicesRessources == this) OuverteEcnImpServicesRessources = nullptr;
}

std::vector<uint32_t> TFicheImpServicesRessources::Ressources(TRessourceImpression ressource) const {
    std::vector<uint32_t> v;
    if (ressource == TRessourceImpression::Selection) {
        // ce que l'affichage montre : la liste partagée a été construite pour lui
        const TListeServices& montree = ListeServices();
        if (montree.Genre == Genre) v = montree.Ressources;
        return v;
    }
    TTableStockage* t = UniteDuGenre(Genre).Table();
    if (!t) return v;
    TPositionSauvee garde(t);
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        if (RessourceRetenue(Genre, ressource == TRessourceImpression::Extraction)) v.push_back(StockageNumeroRecordCourant(t));
    return v;
}

void TFicheImpServicesRessources::FormShow() {
    constexpr int kLargeur = 494, kHauteur = 440;
    const DescriptionGenre& d = Decrire(Genre);
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, kLargeur, kHauteur, TraduireCle(d.TitreFenetre));
    QRVCLImprimante1->SetA_Titre(TraduireCle(d.TitrePage));
    ChargerPanneauImpression(*QRVCLImprimante1, d.Cle);
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(d.Cle);
    UnTableauParRessource = arbre && arbre->LireBooleen(kOptionUnTableau, false);
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Ressources(TRessourceImpression::Selection).size()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(Ressources(TRessourceImpression::Extraction).size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(Ressources(TRessourceImpression::Tout).size()), true);
    GroupBoxOptions->setTitle(win::ToQString(" " + TraduireCle("TvlRepImpressionOption") + " "));
    CheckBoxUnTableauParRessource->setText(win::ToQString(TraduireCle(d.TitreOption)));
    {
        const QSignalBlocker bloque(CheckBoxUnTableauParRessource);
        CheckBoxUnTableauParRessource->setChecked(UnTableauParRessource);
    }
    // l'option sous le panneau, au bas de la fiche
    constexpr int kHauteurOption = 50;
    QRVCLImprimante1->setGeometry(0, 0, kLargeur, kHauteur - kHauteurOption);
    GroupBoxOptions->setGeometry(4, kHauteur - kHauteurOption, kLargeur - 8, kHauteurOption - 4);
    CheckBoxUnTableauParRessource->setGeometry(10, 18, kLargeur - 30, 22);
    GroupBoxOptions->show();
}

void TFicheImpServicesRessources::FormClose() {
    const DescriptionGenre& d = Decrire(Genre);
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(d.Cle);
    if (arbre) arbre->Vider();
    SauverPanneauImpression(*QRVCLImprimante1, d.Cle);
    if (arbre) arbre->AjouterBooleen(kOptionUnTableau, UnTableauParRessource);
}

void TFicheImpServicesRessources::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(Decrire(Genre).TitrePage));
}

void TFicheImpServicesRessources::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpServicesRessources::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(Decrire(Genre).TitrePage);
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    contenus_.clear();
    Titres.clear();
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    contenus_.clear();
    return DernierPassage.Imprime;
}

void TFicheImpServicesRessources::Remplir(uint32_t parPage) {
    ressourceImprimee_ = RessourceCochee(*QRVCLImprimante1);
    const std::vector<uint32_t> ressources = Ressources(ressourceImprimee_);
    // le contenu 0 est la ligne vide
    contenus_.assign(1, ContenuLigneImpServices{});
    if (UnTableauParRessource)
        for (const uint32_t r : ressources) ImprimerServices({r}, true, parPage);
    else if (!ressources.empty())
        ImprimerServices(ressources, ressources.size() == 1, parPage);
}

void TFicheImpServicesRessources::ImprimerServices(const std::vector<uint32_t>& ressources, bool uneRessource,
                                                   uint32_t parPage) {
    // la liste de l'impression, non celle de l'écran
    TListeServices propre;
    const TListeServicesPropre garde(propre);
    ConstruireListeServices(Genre, ressources, false, 0);
    TFicheAffichageService* affichage = AffichageMontre(Genre);
    TrierListeServices(affichage ? affichage->ColonneTri1 : "", affichage ? affichage->ColonneTri2 : "");
    std::vector<int32_t> montrees;
    for (size_t i = 0; i < propre.Lignes.size(); ++i)
        if (propre.Lignes[i].Gardee) montrees.push_back(int32_t(i));
    if (montrees.empty()) {
        QApplication::beep();
        return;
    }
    const DescriptionGenre& d = Decrire(Genre);
    const uint32_t nombre = uint32_t(std::count_if(montrees.begin(), montrees.end(),
                                                   [&propre](int32_t i) { return !propre.Lignes[size_t(i)].SousService; }));
    std::string titre = std::to_string(nombre);
    if (uneRessource) titre = NomRessource(Genre, ressources.front()) + " - " + titre;
    titre += " " + TraduireCle(nombre == 1 ? "EcnServiceTitreGeneral" : uneRessource ? "EcnServicesTitreGeneral" : d.TitreSelection);
    titre = Couper(titre, 100);
    Titres.push_back(titre);
    const std::string periode = TraduireCle("TvlConstPeriode") + ": " + TextePeriodeChoisie();
    std::string jeu = TraduireCle("TvlJeuCoefficientStandard");
    if (Genre != kListeParEleves && AffichagePeriodes.Selection.Genre == 2 && AffichagePeriodes.Selection.Periode)
        RecupererNomPeriode(AffichagePeriodes.Selection.Periode, jeu);
    const uint32_t connecte = ProfesseurConnecte;

    for (const PlaceLigneImpServices& place : DisposerTableauServices(uint32_t(montrees.size()), parPage, lignes_.Nombre())) {
        ContenuLigneImpServices c;
        c.Type = place.Type;
        switch (place.Type) {
        case TypeLigneImpServices::Vide: break;
        case TypeLigneImpServices::Titre:
            c.Matiere = place.Suite ? Couper(titre + " (" + TraduireCle("TvlConstSuite") + ")", 100) : titre;
            c.Volume = periode;
            break;
        case TypeLigneImpServices::EnTete1:
        case TypeLigneImpServices::EnTete2: c.CoefficientTitre = jeu; break;
        case TypeLigneImpServices::Service: {
            const int32_t i = montrees[place.Indice];
            const LigneService& l = propre.Lignes[size_t(i)];
            const std::string retrait = l.SousService ? "   " : " ";
            c.EstService = !l.SousService;
            c.AvecGroupe = l.Groupe != 0;
            c.CoEnseigne = l.CoEnseigne;
            c.Facultatif = l.Facultatif;
            c.Rattaches = l.NombreRattaches;
            c.ServicePropre = !connecte || ServiceEstDuProfesseurDe(l.Service, connecte);
            LireMatiereLigneService(i, c.Matiere);
            c.Matiere = retrait + c.Matiere;
            ListeServicesDonnerClasseGroupe(Genre == kListeParGroupes, i, c.ClasseGroupe);
            c.ClasseGroupe = retrait + c.ClasseGroupe;
            LireProfesseurLigneService(i, c.Professeur);
            c.Professeur = retrait + c.Professeur;
            LireDevoirsLigneService(i, c.Devoirs);
            LireVolumeHoraireService(i, c.Volume);
            if (Genre != kListeParEleves) LirePeriodesActivesService(i, c.PeriodesActives);
            // le coefficient général (le lien sans période), puis un par période
            std::vector<int32_t> coefficients{ChercherCoefficientPeriodeService(i, 0)};
            for (const uint32_t p : Periodes) coefficients.push_back(ChercherCoefficientPeriodeService(i, p));
            const bool definis = std::any_of(coefficients.begin(), coefficients.end(), [](int32_t k) { return k >= 0; });
            for (const int32_t k : coefficients) {
                c.Coefficients.push_back(TexteCoefficientImpServices(k, definis));
                c.Couleurs.push_back(c.EstService ? (definis ? (l.NombreRattaches > 0 ? 1 : 2) : 0) : 4);
            }
            break;
        }
        }
        uint32_t contenu = 0;
        if (c.Type != TypeLigneImpServices::Vide) {
            contenus_.push_back(std::move(c));
            contenu = uint32_t(contenus_.size() - 1);
        }
        lignes_.Nouvelle().Contenu = contenu;
        lignes_.Ajouter();
    }
}

void TFicheImpServicesRessources::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // sans les colonnes du professeur et du facultatif pour un professeur connecté d'un petit établissement
    const bool sansProfesseur = ProfesseurConnecte && UniteProfesseurs().Compter() <= 2;
    std::vector<std::pair<int, int32_t>> colonnes;
    for (int c = cMatiere; c <= cCoefficient; ++c)
        if (!sansProfesseur || (c != cProfesseur && c != cFacultatif)) colonnes.push_back({c, 0});
    for (size_t p = 0; p < Periodes.size(); ++p) colonnes.push_back({cPeriode, int32_t(p + 1)});
    if (Genre != kListeParEleves) colonnes.push_back({cActives, 0});
    std::vector<double> largeurs;
    for (const auto& [c, indice] : colonnes) largeurs.push_back(kLargeurs[c]);
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, largeurs);
    for (const auto& [c, indice] : colonnes)
        bande->AjouterColonne(0, 0, kLargeurs[c] * echelle,
                              [this, c, indice](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                  DessinerCellule(c, indice, b, etat, canvas, rect);
                              });
}

bool TFicheImpServicesRessources::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

void TFicheImpServicesRessources::DessinerCellule(int colonne, int32_t indice, TQRVCLBande& b, const TEtatLigne& etat,
                                                  TCanvas& canvas, TRect& rect) {
    // la première ligne de chaque page est fixe : rien ne la dessine
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const uint32_t n = lignes_.Courante().Contenu;
    if (n == 0 || n >= contenus_.size()) return;
    const ContenuLigneImpServices& l = contenus_[n];
    constexpr uint16_t kDroite = DT_RIGHT | DT_VCENTER, kGauche = DT_LEFT | DT_VCENTER, kCentre = DT_CENTER | DT_VCENTER;
    switch (l.Type) {
    case TypeLigneImpServices::Vide: return;
    case TypeLigneImpServices::Titre: {
        if (colonne != cMatiere) return;
        TRect ligne = rect;
        b.DonnerRectLigneEntiere(rect, ligne);
        b.DessinerCellule(canvas, ligne, l.Matiere, DT_LEFT | DT_TOP, 0, clWhite, fsBold, clBlack, true);
        b.DessinerCellule(canvas, ligne, l.Volume, DT_RIGHT | DT_TOP, 0, clNone, fsBold, clBlack, true);
        return;
    }
    case TypeLigneImpServices::EnTete1:
    case TypeLigneImpServices::EnTete2: {
        const bool premiere = l.Type == TypeLigneImpServices::EnTete1;
        if (colonne < cCoefficient) {
            if (!premiere) return;
            static const char* const kTitres[] = {"TvlAffServiceTitreMatiereSousMatiere", "TvlAffServiceTitreGroupeEtClasse",
                                                  "TvlConstProfesseur", "TvlAffServiceFacultatif",
                                                  "EcnAffServiceTitreDevoir", "EcnAffServiceTitreVolumeHoraire"};
            const char* cle = colonne == cClasseGroupe && Genre == kListeParGroupes ? "TvlConstGroupe" : kTitres[colonne];
            // sur deux lignes
            TRect deux = rect;
            deux.Bottom += rect.Height();
            b.DessinerCellule(canvas, deux, TraduireCle(cle), kCentre, 15, clSilver, fsBold, clBlack, true);
            return;
        }
        std::string texte;
        if (colonne == cCoefficient) texte = premiere ? TraduireCle("EcnAffServiceTitreCoefficientCourt") : l.CoefficientTitre;
        else if (colonne == cPeriode) {
            if (premiere) texte = TraduireCle("EcnAffServiceTitreCoefficientCourt");
            else if (indice >= 1 && size_t(indice) <= Periodes.size()) RecupererNomPeriode(Periodes[size_t(indice) - 1], texte);
        } else texte = TraduireCle(premiere ? "TvlImpServicePeriodes" : "TvlImpServiceActives");
        b.DessinerCellule(canvas, rect, texte, kCentre, premiere ? bcHaut | bcDroite | bcGauche : bcDroite | bcBas | bcGauche,
                          clSilver, fsBold, clBlack, true);
        return;
    }
    case TypeLigneImpServices::Service: break;
    }
    const TColor fondService = l.Rattaches > 0 ? kJaunePale : kJaune;
    const TColor fond = l.EstService ? fondService : clWhite;
    const TFontStyles gras = l.EstService ? fsBold : 0;
    switch (colonne) {
    case cMatiere: b.DessinerCellule(canvas, rect, l.Matiere, kGauche, 15, fond, 0, clBlack, true); return;
    case cClasseGroupe: b.DessinerCellule(canvas, rect, l.ClasseGroupe, kGauche, 15, fond, 0, l.AvecGroupe ? clBlue : clBlack, true); return;
    case cProfesseur: b.DessinerCellule(canvas, rect, l.Professeur, kGauche, 15, fond, 0, l.ServicePropre ? clBlack : clRed, true); return;
    case cFacultatif: {
        b.DessinerCellule(canvas, rect, "", kCentre, 15, l.EstService ? fondService : kGrisClair, 0, clBlack, false);
        if (!l.EstService || !l.Facultatif) return;
        if (!QRVCLReport1.Couleur) {
            b.DessinerCellule(canvas, rect, "V", DT_CENTER | DT_TOP, 0, clNone, 0, clBlack, false);
            return;
        }
        const int cote = rect.Height() * 3 / 4, gauche = rect.Left + rect.Width() / 2 - rect.Height() / 2;
        const int haut = rect.Top + (rect.Height() - cote) / 2;
        canvas.StretchDraw(TRect{gauche, haut, gauche + cote, haut + cote}, CocheVerteImpServices());
        return;
    }
    case cDevoirs: b.DessinerCellule(canvas, rect, l.Devoirs, kDroite, 15, fond, gras, clBlack, true); return;
    case cVolume: b.DessinerCellule(canvas, rect, l.Volume, kDroite, 15, fond, gras, clBlack, true); return;
    case cCoefficient:
    case cPeriode: {
        const size_t e = colonne == cCoefficient ? 0 : size_t(indice);
        if (e >= l.Coefficients.size()) return;
        b.DessinerCellule(canvas, rect, l.Coefficients[e], kDroite, 15, kCouleursCoefficient[std::min<uint8_t>(l.Couleurs[e], 4)],
                          gras, l.EstService ? clRed : clBlack, true);
        return;
    }
    default: b.DessinerCellule(canvas, rect, l.PeriodesActives, kGauche, 15, fond, fsItalic, clBlack, true); return;
    }
}

bool LancerImpServicesRessources(uint8_t genre, bool requeteSeule) {
    if (requeteSeule) return true;
    TFicheImpServicesRessources fiche(genre);
    if (!fiche.Erreur.empty()) return RefuserImpression(fiche.Erreur, TraduireCle("TvlRepImpressionImpressionImpossible"));
    fiche.ShowModal();
    return true;
}

void InitialiserImpServicesRessources() {
    for (uint8_t g = kListeParMatieres; g <= kListeParEleves; ++g)
        InscrireImpressionEcran(Decrire(g).Cle, [g](bool requeteSeule) { return LancerImpServicesRessources(g, requeteSeule); });
}

void FinaliserImpServicesRessources() {
    if (OuverteEcnImpServicesRessources) OuverteEcnImpServicesRessources->Close();
    for (uint8_t g = kListeParMatieres; g <= kListeParEleves; ++g) DesinscrireImpressionEcran(Decrire(g).Cle);
}

} // namespace tvl
