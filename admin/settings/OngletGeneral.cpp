#include "admin/settings/OngletGeneral.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/picklists/ListeRegimes.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/device/CanvasDestination.h"
#include "platform/windows/Collation.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRegimeEleve.h"

namespace tvl {

using namespace vcl;
using namespace droits;

TFicheParametre* FicheParametre = nullptr;

namespace {

constexpr uint32_t kIndexLibelleOngletGeneral = 2;
constexpr uint32_t kGrisClairOngletGeneral = 0xE2E2E2;
constexpr uint32_t kFormatOngletGeneral = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentreOngletGeneral = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Les pages dans l'ordre de la barre.
constexpr std::array<int32_t, 5> kOrdrePages{sgNiveaux, sgMetaMatieres, sgFilieres, sgDisciplines, sgRegimes};

int PlaceDeSousPage(int32_t sousPage) {
    for (size_t i = 0; i < kOrdrePages.size(); ++i)
        if (kOrdrePages[i] == sousPage) return int(i);
    return -1;
}

QString Q_OngletGeneral(const std::string& texte) { return win::ToQString(texte); }

std::string SansBlancsOngletGeneral(const std::string& s) {
    const size_t debut = s.find_first_not_of(" \t");
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
}

void RefuserOngletGeneral(const std::string& texte) {
    QApplication::beep();
    AfficherMessage(true, texte, "", gmSimple, mbOK);
}
void Expliquer(const std::string& texte) { AfficherMessage(true, texte, "", gmSimple, mbOK); }

void MarquerModifieeOngletGeneral() { FichierBaseDonnees.MarquerBaseModifiee(); }

// Les enregistrements en cours de création, tapés colonne après colonne.
struct Creations {
    std::string MetaMatiere;
    std::string Filiere;
    std::string CodeDiscipline;
} gCreation;

TTableStockage* T_OngletGeneral(int32_t genre) { return TableDuGenre(genre); }

// La ligne de données (depuis 1) devient l'enregistrement courant.
bool AllerALaLigneOngletGeneral(int32_t genre, int ligne) {
    TTableStockage* t = T_OngletGeneral(genre);
    return t && ligne > 0 && StockageAllerALaPosition(t, kIndexLibelleOngletGeneral, uint32_t(ligne) + SautDuGenre(genre));
}
int LigneDuRecord(int32_t genre, uint32_t numero) {
    TTableStockage* t = T_OngletGeneral(genre);
    if (!t || numero == 0) return 0;
    TPositionSauvee garde(t);
    const uint32_t p = StockagePositionDuRecord(t, numero, kIndexLibelleOngletGeneral);
    return p > SautDuGenre(genre) ? int(p - SautDuGenre(genre)) : 0;
}
uint32_t NombreArticles(int32_t genre) {
    TTableStockage* t = T_OngletGeneral(genre);
    if (!t) return 0;
    const uint32_t n = StockageNombreRecords(t);
    return n > SautDuGenre(genre) ? n - SautDuGenre(genre) : 0;
}

bool CourantModifiable(int32_t genre) {
    switch (genre) {
    case sgNiveaux: return NiveauCourant().Modifiable != 0;
    case sgMetaMatieres: return MetaMatiereCourante().Modifiable != 0;
    case sgFilieres: return !FiliereEstStandard();
    default: return true;
    }
}

// Un libellé (ou un code de discipline) déjà tenu par un autre enregistrement que `garde`.
bool DejaDansListe(int32_t genre, const std::string& texte, uint32_t garde, bool code = false) {
    TTableStockage* t = T_OngletGeneral(genre);
    if (!t) return false;
    TPositionSauvee position(t);
    bool trouve = false;
    switch (genre) {
    case sgNiveaux: trouve = NiveauxTrouverParNom(texte); break;
    case sgMetaMatieres: trouve = MetaMatieresTrouverParNom(texte); break;
    case sgDisciplines:
        if (code) {
            trouve = DisciplinesChercherParCode(texte);
            break;
        }
        [[fallthrough]];
    case sgFilieres:
        for (bool ok = StockageAllerAuPremier(t, kIndexLibelleOngletGeneral); ok && !trouve; ok = StockageAllerAuSuivant(t, kIndexLibelleOngletGeneral)) {
            const std::string l = genre == sgFilieres ? FiliereCourante().Libelle.Texte() : DisciplineCourante().Libelle.Texte();
            if (win::CompareIgnoreCase1252(l, texte) == 0 && StockageNumeroRecordCourant(t) != garde) return true;
        }
        return false;
    default: break;
    }
    return trouve && StockageNumeroRecordCourant(t) != garde;
}

std::string NomColonne(TVyxCustomList* liste, int col) {
    return static_cast<TVyxStringList*>(liste)->LireNomColonneAffichee(col + 1);
}

void TitreOngletGeneral(TVyxCustomList* liste, TRect& r, const std::string& texte) {
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(fsBold);
    DessinerTexteCellule(c, r, 2, 1, texte, kFormatOngletGeneral);
}

void DessinerCreation(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->CreateColor();
    const int32_t genre = FicheParametre ? FicheParametre->Genre : 0;
    const bool enCours = liste->EtatSaisie & esCreation;
    const std::string tape = !enCours ? std::string()
                             : genre == sgMetaMatieres ? gCreation.MetaMatiere
                             : genre == sgDisciplines  ? gCreation.CodeDiscipline
                                                       : std::string();
    if (!tape.empty()) {
        c.Font.SetColor(clBlack);
        DessinerTexteCellule(c, r, 2, 0, tape, kFormatOngletGeneral);
        return;
    }
    c.Font.SetColor(clNavy);
    c.Font.SetStyle(fsBold);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatOngletGeneral);
}

// Une cellule d'un élément : choisie en bleu marine, sinon rouge quand rien ne l'utilise, sur fond
// gris clair quand elle ne se modifie pas.
void Cellule(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, const std::string& texte, bool utilise, bool grise,
             uint32_t format = kFormatOngletGeneral) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clNavy : grise ? TColor(kGrisClairOngletGeneral) : clWhite;
    c.Font.SetColor(choisie ? clWhite : utilise ? clBlack : clRed);
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

// Le texte d'un champ de l'élément courant selon la colonne.
std::string TexteCourant(int32_t genre, const std::string& colonne) {
    std::string t;
    switch (genre) {
    case sgNiveaux: NiveauDonnerLibelle(true, t); return t;
    case sgMetaMatieres: return colonne == "LibelleLong" ? MetaMatiereCourante().Libelle.Texte() : MetaMatiereCourante().Nom.Texte();
    case sgFilieres:
        if (colonne == "Genre") LibelleGenreFiliereCourante(t);
        else t = FiliereCourante().Libelle.Texte();
        return t;
    case sgDisciplines:
        return colonne == "Code" ? DisciplineCourante().Code.Texte() : DisciplineCourante().Libelle.Texte();
    default: return t;
    }
}

void DessinerArticle(TVyxCustomList* liste, int col, int, TRect& r, TListVyxDrawState etat) {
    if (!FicheParametre) return;
    const int32_t genre = FicheParametre->Genre;
    const std::string colonne = NomColonne(liste, col);
    if (genre == sgMetaMatieres && colonne == "Couleur") {
        // la couleur de la matière, "Bv" sur celles d'origine, en blanc sur une case noire
        const MetaMatiere& m = MetaMatiereCourante();
        TCanvas& c = liste->Canvas();
        c.Brush.Color = TColor(m.Couleur);
        c.Font.SetColor(m.Couleur == 0 ? clWhite : clBlack);
        DessinerTexteCellule(c, r, 1, 0, m.Modifiable ? std::string() : TraduireCle("TvlConstBv"), kFormatCentreOngletGeneral);
        return;
    }
    const bool grise = (genre == sgMetaMatieres && colonne == "LibelleLong") ||
                       ((genre == sgNiveaux || genre == sgMetaMatieres) && colonne == "Libelle" && !CourantModifiable(genre));
    Cellule(liste, r, etat, TexteCourant(genre, colonne), ArticleCourantUtilise(genre), grise);
}

// Une saisie en place tenue ouverte tant que le texte tapé est refusé ; vrai avec un texte accepté.
bool Saisir(TVyxCustomList* liste, int col, int row, int longueur, TypeToucheDeValidation& touche, std::string& texte,
            const std::function<std::string(const std::string&)>& refus) {
    const bool creation = liste->EtatSaisie & esCreation;
    for (;;) {
        if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, !creation, true, nullptr, touche, texte))
            return false;
        texte = SansBlancsOngletGeneral(texte.substr(0, size_t(longueur)));
        if (texte.empty()) {
            QApplication::beep();
            continue;
        }
        const std::string raison = refus(texte);
        if (raison.empty()) return true;
        RefuserOngletGeneral(raison);
    }
}

void Apres(bool modification) {
    if (!FicheParametre) return;
    if (modification) MarquerModifieeOngletGeneral();
    FicheParametre->ActualiserListeArticles();
    FicheParametre->ActualiserBoutonPurger();
}

void EditerArticle(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!FicheParametre) return;
    const int32_t genre = FicheParametre->Genre;
    TTableStockage* t = T_OngletGeneral(genre);
    if (!t) return;
    const bool creation = liste->EtatSaisie & esCreation;
    const std::string colonne = NomColonne(liste, col);
    const int ligne = row - liste->FixedRows() + 1;
    uint32_t numero = 0;
    std::string texte;
    if (!creation) {
        if (!AllerALaLigneOngletGeneral(genre, ligne)) return;
        numero = StockageNumeroRecordCourant(t);
        texte = TexteCourant(genre, colonne);
        if (genre == sgNiveaux) texte = NiveauCourant().Nom.Texte();
    }
    const auto revenir = [&] { return creation || (StockageAllerAuRecord(t, numero)); };

    switch (genre) {
    case sgNiveaux: {
        if (!creation && !CourantModifiable(genre)) return RefuserOngletGeneral(TraduireCle("EcnParametreNiveauNonModifiable"));
        if (!Saisir(liste, col, row, 10, touche, texte, [&](const std::string& s) {
                return DejaDansListe(genre, s, numero) ? TraduireCle("EcnParametreLibelleDejaDansListe") : std::string();
            }))
            return;
        if (creation) {
            NiveauxCreer(texte, true);
        } else if (revenir()) {
            Niveau r = NiveauCourant();
            r.Nom.Affecter(texte);
            NiveauxModifier(r);
        }
        return Apres(true);
    }
    case sgMetaMatieres: {
        if (colonne == "Couleur") {
            if (creation) return;
            uint32_t couleur = MetaMatiereCourante().Couleur;
            if (!CoquilleEcrans.ChoisirCouleur(couleur) || !revenir()) return;
            MetaMatieresModifierCouleur(couleur);
            return Apres(true);
        }
        if (colonne != "Libelle") return;
        if (!creation && !CourantModifiable(genre)) return RefuserOngletGeneral(TraduireCle("EcnParametreLibelleLongNonModifible"));
        if (creation) texte = gCreation.MetaMatiere;
        const bool ok = Saisir(liste, col, row, 30, touche, texte, [&](const std::string& s) {
            return DejaDansListe(genre, s, numero) ? TraduireCle("EcnParametreLibelleDejaDansListe") : std::string();
        });
        gCreation.MetaMatiere.clear();
        if (!ok) return;
        if (creation) MetaMatieresCreer(texte, " ", 1);
        else if (revenir()) MetaMatieresModifierLibelle(texte);
        return Apres(true);
    }
    case sgFilieres: {
        if (!creation && FiliereEstStandard()) return RefuserOngletGeneral(TraduireCle("EcnParametreFiliereParDefautNonModifiable"));
        if (colonne == "Libelle") {
            if (!Saisir(liste, col, row, 80, touche, texte, [&](const std::string& s) {
                    return DejaDansListe(genre, s, numero) ? TraduireCle("EcnParametreLibelleDejaDansListe") : std::string();
                }))
                return;
            if (creation) {
                gCreation.Filiere = texte;
                continuer = true;
                return;
            }
            if (revenir()) {
                Filiere r = FiliereCourante();
                r.Libelle.Affecter(texte);
                ModifierFiliere(r);
            }
            return Apres(true);
        }
        if (colonne != "Genre") return;
        if (creation && gCreation.Filiere.empty()) return;
        TRect cellule;
        liste->RectangleCellule(col, row, cellule);
        const int choisie = OrientationEcrans.ChoisirGenreFiliere(
            liste, QRect(cellule.Left, cellule.Top, cellule.Right - cellule.Left, cellule.Bottom - cellule.Top),
            creation ? 0 : FiliereCourante().Genre);
        const std::string libelle = gCreation.Filiere;
        gCreation.Filiere.clear();
        if (choisie <= 0) return;
        const uint8_t genreFiliere = uint8_t(choisie - 1);
        if (creation) {
            CreerFiliere(genreFiliere, libelle, "");
        } else if (revenir()) {
            Filiere r = FiliereCourante();
            r.Genre = genreFiliere;
            ModifierFiliere(r);
        }
        Apres(true);
        ActualiserVueCourante(false, 0);
        return;
    }
    case sgDisciplines: {
        if (colonne == "Code") {
            if (creation) texte = gCreation.CodeDiscipline;
            if (!Saisir(liste, col, row, 8, touche, texte, [&](const std::string& s) {
                    return DejaDansListe(genre, s, numero, true) ? TraduireCle("EcnParametreCodeDejaDansListe") : std::string();
                })) {
                gCreation.CodeDiscipline.clear();
                return;
            }
            if (creation) {
                gCreation.CodeDiscipline = texte;
                continuer = true;
                return;
            }
            if (revenir()) ModifierCodeDiscipline(texte);
            return Apres(true);
        }
        if (creation && gCreation.CodeDiscipline.empty()) return;
        const bool ok = Saisir(liste, col, row, 15, touche, texte, [&](const std::string& s) {
            return DejaDansListe(genre, s, numero) ? TraduireCle("EcnParametreLibelleDejaDansListe") : std::string();
        });
        const std::string code = gCreation.CodeDiscipline;
        gCreation.CodeDiscipline.clear();
        if (!ok) return Apres(false);
        if (creation) CreerDiscipline(code, texte);
        else if (revenir()) ModifierLibelleDiscipline(texte);
        return Apres(true);
    }
    default: return;
    }
}

struct ColonneArticle {
    const char* Nom;
    std::string Titre;
    int Largeur;
    bool Creation;     // la ligne de création montre "Nouveau" ou le texte tapé
    bool Editable;
};

std::vector<ColonneArticle> ColonnesDuGenre(int32_t genre) {
    switch (genre) {
    case sgNiveaux: return {{"Libelle", TraduireCle("TvlConstLibelle"), 120, true, true}};
    case sgMetaMatieres:
        return {{"Libelle", TraduireCle("TvlConstLibelle"), 155, true, true},
                {"Couleur", "", 20, false, true},
                {"LibelleLong", TraduireCle("EcnParametreLibelleLong"), 125, false, false}};
    case sgFilieres:
        return {{"Libelle", TraduireCle("TvlConstLibelle"), 170, true, true},
                {"Genre", TraduireCle("EcnParametreTypeEtablissement"), 150, false, true}};
    case sgDisciplines:
        return {{"Code", TraduireCle("TvlConstCode"), 80, true, true}, {"Libelle", TraduireCle("TvlConstLibelle"), 180, false, true}};
    default: return {};
    }
}

std::string Legende(int32_t genre) {
    switch (genre) {
    case sgNiveaux: return TraduireCle("EcnParametreNiveaux");
    case sgMetaMatieres: return TraduireCle("EcnParametreEquivalences");
    case sgFilieres: return TraduireCle("EcnParametreFilieres");
    default: return TraduireCle("EcnParametreDisciplines");
    }
}

std::vector<std::string> TextesCommentaires(int32_t genre) {
    switch (genre) {
    case sgNiveaux:
        return {TraduireCle("EcnParametreCm1Niveau"), TraduireCle("EcnParametreCm2Niveau"), TraduireCle("EcnParametreCm3Niveau"),
                TraduireCle("EcnParametreCm4Niveau"), TraduireCle("EcnParametreCm5Niveau"), TraduireCle("EcnParametreCm6Niveau"),
                TraduireCle("EcnParametreCm7aNiveau") + "\n" + TraduireCle("EcnParametreCm7bNiveau") + "\n" + TraduireCle("EcnParametreCm7cNiveau") + "\n" +
                    TraduireCle("EcnParametreCm7dNiveau"),
                TraduireCle("EcnParametreCm8Niveau"), TraduireCle("EcnParametreCm9Niveau")};
    case sgMetaMatieres:
        return {TraduireCle("EcnParametreCommentaire1MatieredEquivalence"), TraduireCle("EcnParametreCm2MatiereEquivalence"),
                TraduireCle("EcnParametreCm3MatiereEquivalence"), TraduireCle("EcnParametreCm4MatiereEquivalence"),
                TraduireCle("EcnParametreCm5MatiereEquivalence"), TraduireCle("EcnParametreCm6MatiereEquivalence"),
                TraduireCle("EcnParametreCm7MatiereEquivalence"), TraduireCle("EcnParametreCm8MatiereEquivalence"),
                TraduireCle("EcnParametreCm9MatiereEquivalence")};
    case sgFilieres:
        return {TraduireCle("EcnParametreCm1Filiere") + " " + TraduireCle("EcnParametreCm1bisFiliere"), TraduireCle("EcnParametreCm2Filiere"),
                TraduireCle("EcnParametreCm3Filiere")};
    default: return {};
    }
}

} // namespace

TTableStockage* TableDuGenre(int32_t genre) {
    switch (genre) {
    case sgNiveaux: return UniteNiveaux().Table();
    case sgMetaMatieres: return UniteMetaMatieres().Table();
    case sgFilieres: return UniteFilieres().Table();
    case sgDisciplines: return UniteDisciplines().Table();
    case sgRegimes: return UniteRegimesEleve().Table();
    default: return nullptr;
    }
}

uint32_t SautDuGenre(int32_t genre) { return genre == sgNiveaux ? 1 : 0; }

bool ArticleCourantUtilise(int32_t genre) {
    switch (genre) {
    case sgNiveaux: return NiveauEstUtilise();
    case sgMetaMatieres: return MetaMatiereEstUtilisee();
    case sgFilieres: return FiliereEstUtilisee();
    case sgDisciplines: return DisciplineCouranteEstUtilisee();
    case sgRegimes: return RegimeEleveEstUtilise();
    default: return true;
    }
}

TFicheParametre::TFicheParametre(QWidget* owner) : vcl::TForm(owner) {
    SetName("FicheParametre");
    Modifiable = EstAdministrateurEnModification();

    PanelParametres = vcl::Child<QWidget>(this, "PanelParametres");
    auto* colonne = new QVBoxLayout(PanelParametres);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(2);
    OngletParametre = vcl::Child<TBarreOngletsVeto>(PanelParametres, "OngletParametre");
    OngletParametre->setExpanding(false);
    OngletParametre->setDrawBase(false);
    Pages = new QStackedWidget(PanelParametres);
    colonne->addWidget(OngletParametre);
    colonne->addWidget(Pages, 1);

    // les onglets selon les droits ; une page peut se montrer sans son onglet
    const bool horsEnseignant = EstHorsModeEnseignant();
    for (int32_t sousPage : kOrdrePages) {
        const std::string libelle = sousPage == sgNiveaux        ? TraduireCle("EcnParametreNiveaux")
                                    : sousPage == sgMetaMatieres ? TraduireCle("EcnParametreMatieresEquivalence")
                                    : sousPage == sgFilieres     ? TraduireCle("EcnParametreFilieres")
                                    : sousPage == sgDisciplines  ? TraduireCle("EcnParametreDiscipline")
                                                                 : TraduireCle("EcnParametreRegimeEleve");
        auto* page = new QWidget(Pages);
        page->setObjectName(QString("Page%1").arg(sousPage));
        Pages->addWidget(page);
        const int place = OngletParametre->addTab(Q_OngletGeneral(libelle));
        OngletParametre->setTabVisible(place, horsEnseignant && (sousPage != sgFilieres || ActiviteFiliere()));
    }

    PanelArticles = vcl::Child<QWidget>(this, "PanelArticles");
    LabelArticles = vcl::Child<QLabel>(PanelArticles, "LabelArticles").Bounds(4, 2, 300, 18);
    TitreSelectionListeArticles = vcl::Child<QLabel>(PanelArticles, "TitreSelectionListeArticles").Bounds(304, 2, 80, 18);
    ListeArticles = vcl::Child<TVyxSortedStringList>(PanelArticles, "ListeArticles");
    TVyxStringList* l = ListeArticles->Liste;
    l->SetDefaultRowHeight(19);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    ModifierCouleurEquivalences = vcl::Child<TVyxSpeedButton>(PanelArticles, "ModifierCouleurEquivalences")
            .Caption(TraduireCle("EcnParametreModifierCouleur"));
    ModifierCouleurEquivalences->OnClick = [this](TObject*) { ModifierCouleurEquivalencesClick(); };

    PanelFondCommentaire = vcl::Child<QWidget>(PanelArticles, "PanelFondCommentaire");
    for (int i = 1; i <= 9; ++i) {
        auto* c = new QLabel(PanelFondCommentaire);
        c->setObjectName(QString("L%1").arg(i));
        c->setWordWrap(true);
        c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Commentaires.push_back(c);
    }
    BtnPurgerArticles = vcl::Child<TVyxSpeedButton>(PanelArticles, "BtnPurgerArticles");
    BtnPurgerArticles->OnClick = [this](TObject*) { BtnPurgerArticlesClick(); };
    BtnPurgerArticles->setVisible(ModeAcces == kAccesModification);
    BtnPurgerArticles->setEnabled(Modifiable);

    PanelRegime = new QWidget(Pages->widget(PlaceDeSousPage(sgRegimes)));
    PanelRegime->setObjectName("PanelRegime");
    PanelRegime->setGeometry(0, 0, 738, 410);
    LabelRegime = vcl::Child<QLabel>(PanelRegime, "LabelRegime").Bounds(8, 10, 360, 18);
    ListeRegimeEleve = vcl::Child<TVyxSortedStringList>(PanelRegime, "ListeRegimeEleve");
    ListeRegimeEleve->Liste->SetDefaultRowHeight(19);
    ListeRegimeEleve->Liste->SetFixedCols(0);
    ListeRegimeEleve->Liste->SetScrollBars(TScrollStyle::ssVertical);
    DeclarerColonnesRegimes(ListeRegimeEleve);
    for (int i = 1; i <= 3; ++i) {
        auto* c = new QLabel(PanelRegime);
        c->setObjectName(QString("Commentaire%1").arg(i));
        c->setWordWrap(true);
        c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        c->setGeometry(420, 35 + (i - 1) * 70, 300, 66);
        CommentairesRegime.push_back(c);
    }
    PanelRegime->setEnabled(Modifiable);

    // la liste commune : les lignes suivent l'index des libellés de la table montrée
    ListeArticles->SurSauverPointeurs = [this](TObject*) {
        if (TTableStockage* t = T_OngletGeneral(Genre)) StockageSauverPosition(t);
    };
    ListeArticles->SurRestaurerPointeurs = [this](TObject*) {
        if (TTableStockage* t = T_OngletGeneral(Genre)) StockageRestaurerPosition(t);
    };
    ListeArticles->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return AllerALaLigneOngletGeneral(Genre, c.Y - ListeArticles->Liste->FixedRows() + 1);
    };
    ListeArticles->SurAvancer = [this](TObject*, TListCoord) { return T_OngletGeneral(Genre) && StockageAllerAuSuivant(T_OngletGeneral(Genre), kIndexLibelleOngletGeneral); };
    ListeArticles->SurSelection = [this](TObject*) { ReconstruireSelection(); };
    ListeArticles->SurSuppression = [this](TObject*) { ListeArticlesSurSuppression(); };
    ListeArticles->SurParseur = [this](TObject*, const std::string& texte) {
        TTableStockage* t = T_OngletGeneral(Genre);
        if (!t) return -1;
        TPositionSauvee garde(t);
        switch (Genre) {
        case sgNiveaux: NiveauCourant().Nom.Affecter(texte); break;
        case sgMetaMatieres: MetaMatiereCourante().Nom.Affecter(texte); break;
        case sgFilieres: FiliereCourante().Libelle.Affecter(texte); break;
        default:
            DisciplineCourante().Libelle.Affecter(texte);
            DisciplineCourante().Code.Affecter("");
            break;
        }
        const uint32_t p = StockageChercherCle(t, kIndexLibelleOngletGeneral);
        return p > SautDuGenre(Genre) ? int(p - SautDuGenre(Genre)) : -1;
    };
    ListeArticles->Liste->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState s) { ListeArticlesKeyDown(key, s); };

    ListeRegimeEleve->SurSauverPointeurs = [](TObject*) { StockageSauverPosition(T_OngletGeneral(sgRegimes)); };
    ListeRegimeEleve->SurRestaurerPointeurs = [](TObject*) { StockageRestaurerPosition(T_OngletGeneral(sgRegimes)); };
    ListeRegimeEleve->SurAccederAuPremier = [this](TObject*, TListCoord c) { return AllerALaLigneRegime(ListeRegimeEleve->Liste, c); };
    ListeRegimeEleve->SurAvancer = [this](TObject*, TListCoord c) { return AvancerRegime(ListeRegimeEleve->Liste, c); };
    ListeRegimeEleve->SurSuppression = [this](TObject*) { ListeRegimeEleveSurSuppression(); };

    OngletParametre->SurChangement = [this](int) { return ChangementPermis(); };
    QObject::connect(OngletParametre, &QTabBar::currentChanged, this, [this](int place) { PageChangee(place); });

    if (!Modifiable) setCursor(Qt::ForbiddenCursor);
}

TFicheParametre::~TFicheParametre() {
    if (FicheParametre == this) FicheParametre = nullptr;
}

bool TFicheParametre::ChangementPermis() {
    if (TerminerChampSaisieActif(false)) return false;
    if (FicheSelection && FicheSelection->isVisible()) return false;
    return true;
}

void TFicheParametre::PageChangee(int place) {
    if (place >= 0 && place < int(kOrdrePages.size())) MontrerSousPage(kOrdrePages[size_t(place)]);
}

void TFicheParametre::MontrerSousPage(int32_t sousPage) {
    const int place = PlaceDeSousPage(sousPage);
    if (place < 0) return;
    Genre = sousPage;
    Selection.clear();
    Pages->setCurrentIndex(place);
    {
        const QSignalBlocker silence(OngletParametre);
        if (OngletParametre->isTabVisible(place)) OngletParametre->setCurrentIndex(place);
    }
    if (sousPage == sgRegimes) {
        PanelArticles->hide();
        const bool consultation = ModeAcces == kAccesConsultation;
        const std::array<std::string, 3> textes{
            consultation ? TraduireCle("EcnParametreCommentaireRegimeConsult") : TraduireCle("EcnParametreCommentaireARegime"),
            consultation ? std::string() : TraduireCle("EcnParametreCommentaire2Regime"),
            consultation ? std::string() : TraduireCle("EcnParametreCommentaire3Regime")};
        for (size_t i = 0; i < 3; ++i) CommentairesRegime[i]->setText(Q_OngletGeneral(textes[i]));
        ActualiserListeRegimeEleve();
        return;
    }
    PanelArticles->setParent(Pages->widget(place));
    PanelArticles->setGeometry(0, 0, 738, 410);
    PanelFondCommentaire->setVisible(sousPage != sgDisciplines);
    const std::vector<std::string> textes = TextesCommentaires(sousPage);
    for (size_t i = 0; i < Commentaires.size(); ++i) {
        Commentaires[i]->setText(i < textes.size() ? Q_OngletGeneral(textes[i]) : QString());
        Commentaires[i]->setVisible(i < textes.size());
    }
    ModifierCouleurEquivalences->setVisible(sousPage == sgMetaMatieres && ModeAcces == kAccesModification);
    ActualiserListeArticles();
    ActualiserBoutonPurger();
    PanelArticles->show();
    if (sousPage != sgDisciplines) ListeArticles->Liste->setFocus();
}

void TFicheParametre::DeclarerColonnes() {
    ListeArticles->SupprimerColonnes();
    for (const ColonneArticle& c : ColonnesDuGenre(Genre)) {
        const std::string titre = c.Titre;
        ListeArticles->AjouterColonne(
            c.Nom, c.Largeur, [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { TitreOngletGeneral(liste, r, titre); },
            c.Creation ? TDessinColonne(DessinerCreation) : TDessinColonne(), DessinerArticle,
            c.Editable ? TEditionColonne(EditerArticle) : TEditionColonne(), "");
        if (!c.Editable) ListeArticles->DefinirColonneNommeeEditable(c.Nom, false);
    }
}

void TFicheParametre::ActualiserListeArticles() {
    if (Genre == sgRegimes) return;
    DeclarerColonnes();
    TVyxStringList* l = ListeArticles->Liste;
    l->SetVyxOptions(Modifiable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : 0);
    const int fixes = Modifiable ? 2 : 1;
    const int lignes = int(NombreArticles(Genre));
    if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
    l->SetFixedRows(fixes);
    l->DefinirNombreLignes(lignes, 2, 0);
    // la largeur suit les colonnes, la barre de défilement en plus quand les lignes débordent
    const int hauteur = 380;
    const int hauteurLignes = (lignes + fixes) * (l->DefaultRowHeight() + 1);
    const int largeur = l->CalculerLargeurTotale() + 4 + (hauteurLignes > hauteur - 4 ? 18 : 0);
    ListeArticles->setGeometry(4, 22, largeur, hauteur);
    ModifierCouleurEquivalences->setGeometry(4, 22 + hauteur + 4, 160, 22);
    const int gauche = 4 + largeur + 12;
    PanelFondCommentaire->setGeometry(gauche, 22, 738 - gauche - 4, hauteur - 30);
    int y = 0;
    for (QLabel* c : Commentaires) {
        const int h = c->text().isEmpty() ? 0 : c->heightForWidth(PanelFondCommentaire->width()) + 4;
        c->setGeometry(0, y, PanelFondCommentaire->width(), std::max(0, h));
        y += h;
    }
    BtnPurgerArticles->setGeometry(gauche, 22 + hauteur - 26, PanelFondCommentaire->width(), 24);
    const uint32_t total = NombreArticles(Genre);
    LabelArticles->setText(Q_OngletGeneral(Legende(Genre) + " : " + std::to_string(lignes) + " / " + std::to_string(total)));
    ReconstruireSelection();
    l->Invalidate();
}

void TFicheParametre::ReconstruireSelection() {
    Selection.clear();
    TVyxStringList* l = ListeArticles->Liste;
    if (TTableStockage* t = T_OngletGeneral(Genre); t && Genre != sgRegimes) {
        TPositionSauvee garde(t);
        for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
            if (AllerALaLigneOngletGeneral(Genre, l->LigneSelectionnee(i))) Selection.push_back(StockageNumeroRecordCourant(t));
    }
    TitreSelectionListeArticles->setText(QString::number(Selection.size()));
    ModifierCouleurEquivalences->setEnabled(!Selection.empty() && ModeAcces == kAccesModification);
}

uint32_t TFicheParametre::CompterPurgeables() const {
    TTableStockage* t = T_OngletGeneral(Genre);
    if (!t || Genre == sgFilieres || Genre == sgRegimes) return 0;
    TPositionSauvee garde(t);
    uint32_t n = 0;
    bool ok = StockageAllerALaPosition(t, kIndexLibelleOngletGeneral, 1 + SautDuGenre(Genre));
    for (; ok; ok = StockageAllerAuSuivant(t, kIndexLibelleOngletGeneral))
        if (CourantModifiable(Genre) && !ArticleCourantUtilise(Genre)) ++n;
    return n;
}

std::string TFicheParametre::LibellePurge(uint32_t& nombre) const {
    nombre = CompterPurgeables();
    const std::string n = TraduireCle("EcnParametreSupprimerLes") + " " + std::to_string(nombre) + " ";
    switch (Genre) {
    case sgNiveaux:
        return nombre == 0 ? TraduireCle("EcnParametreSupprimerNiveauxNonUtilises")
             : nombre == 1 ? TraduireCle("EcnParametreSupprimerNiveauNonUtilise")
                           : n + TraduireCle("EcnParametreNiveauxNonUtilises");
    case sgMetaMatieres:
        return nombre == 0 ? TraduireCle("EcnParametreSupprimerEquivalencesNonUtilisees")
             : nombre == 1 ? TraduireCle("EcnParametreSupprimerEquivalenceNonUtilisee")
                           : n + TraduireCle("EcnParametreEquivalencesNonUtilisees");
    case sgDisciplines:
        return nombre == 0 ? TraduireCle("EcnParametreSupprimerDisciplinexNonUtilises")
             : nombre == 1 ? TraduireCle("EcnParametreSupprimerDisciplineNonUtilise")
                           : n + TraduireCle("EcnParametreDisciplinexNonUtilises");
    default: return {};
    }
}

void TFicheParametre::ActualiserBoutonPurger() {
    const bool avec = ModeAcces == kAccesModification && Genre != sgFilieres && Genre != sgRegimes;
    BtnPurgerArticles->setVisible(avec);
    if (!avec) return;
    uint32_t n = 0;
    BtnPurgerArticles->SetCaption(LibellePurge(n));
    BtnPurgerArticles->setEnabled(Modifiable && n > 0);
}

void TFicheParametre::BtnPurgerArticlesClick() {
    if (!Modifiable || CompterPurgeables() == 0) return;
    const std::string question = Genre == sgNiveaux        ? TraduireCle("EcnParametreConfirmerSuppressionNiveaux")
                                 : Genre == sgMetaMatieres ? TraduireCle("EcnParametreConfirmerSuppressionEquivalencesHorsDefaut")
                                                           : TraduireCle("EcnParametreConfirmerSuppressionDiscipline");
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    switch (Genre) {
    case sgNiveaux: NiveauxPurgerNonUtilises(); break;
    case sgMetaMatieres: MetaMatieresPurgerNonUtilisees(); break;
    case sgDisciplines: SupprimerDisciplinesInutilisees(); break;
    default: return;
    }
    MarquerModifieeOngletGeneral();
    ListeArticles->ViderSelection();
    ActualiserListeArticles();
    ActualiserBoutonPurger();
}

void TFicheParametre::ListeArticlesSurSuppression() {
    if (!Modifiable || Selection.empty()) return;
    TTableStockage* t = T_OngletGeneral(Genre);
    if (!t || !StockageAllerAuRecord(t, Selection.front())) return;
    // l'usage d'abord : un élément d'origine qui sert se dit utilisé
    switch (Genre) {
    case sgNiveaux:
        if (NiveauEstUtilise()) return Expliquer(TraduireCle("EcnParametreNiveauUtilisee"));
        if (!CourantModifiable(Genre)) return Expliquer(TraduireCle("EcnParametreNiveauNonSupprimable"));
        NiveauxSupprimer();
        break;
    case sgMetaMatieres:
        if (MetaMatiereEstProtegee())
            return Expliquer(CourantModifiable(Genre) ? TraduireCle("EcnParametreEquivalenceUtilisee")
                                                          : TraduireCle("EcnParametreEquivalenceNonSupprimable"));
        MetaMatieresSupprimer();
        break;
    case sgFilieres:
        if (FiliereEstUtilisee()) return Expliquer(TraduireCle("EcnParametreFiliereUtilisee"));
        if (FiliereEstStandard()) return Expliquer(TraduireCle("EcnParametreFiliereParDefaut"));
        SupprimerFiliere();
        break;
    case sgDisciplines:
        if (DisciplineCouranteEstUtilisee()) return Expliquer(TraduireCle("EcnParametreDisciplineUtilisee"));
        SupprimerDisciplineCourante();
        break;
    default: return;
    }
    MarquerModifieeOngletGeneral();
    ListeArticles->ViderSelection();
    ActualiserListeArticles();
    ActualiserBoutonPurger();
}

void TFicheParametre::ListeArticlesKeyDown(uint16_t& key, uint32_t shift) {
    TVyxStringList* l = ListeArticles->Liste;
    if ((shift & ssCtrl) && key == 'A') {
        for (int r = 1; r <= int(NombreArticles(Genre)); ++r) l->SelectionnerLigne(r);
        l->Invalidate();
        ReconstruireSelection();
        key = 0;
        return;
    }
    // une seule ligne : la suppression de la ligne courante, avec ses refus
    if (key != VK_DELETE || !Modifiable || Selection.size() < 2 || Genre == sgDisciplines) return;
    key = 0;
    std::vector<uint32_t> ensemble = Selection;
    const std::vector<uint32_t> avant = Selection;
    bool supprime = false;
    switch (Genre) {
    case sgMetaMatieres: supprime = MetaMatieresSupprimerSelection(ensemble); break;
    case sgFilieres: supprime = SupprimerFilieresSelection(ensemble); break;
    case sgNiveaux: supprime = NiveauxSupprimerSelection(ensemble); break;
    default: break;
    }
    if (supprime) {
        MarquerModifieeOngletGeneral();
        l->ViderSelection();
        ActualiserListeArticles();
        // ce qui reste de l'ancienne sélection, choisi à sa nouvelle place
        for (uint32_t numero : avant)
            if (const int r = LigneDuRecord(Genre, numero); r > 0) l->SelectionnerLigne(r);
        l->MontrerSelection();
    }
    ActualiserListeArticles();
    ActualiserBoutonPurger();
}

void TFicheParametre::ModifierCouleurEquivalencesClick() {
    if (Genre != sgMetaMatieres || Selection.empty()) return;
    TTableStockage* t = T_OngletGeneral(Genre);
    uint32_t couleur = 0;
    if (const auto m = LireEnregistrement<MetaMatiere>(Selection.front())) couleur = m->Couleur;
    if (!CoquilleEcrans.ChoisirCouleur(couleur)) return;
    {
        TPositionSauvee garde(t);
        for (uint32_t numero : Selection)
            if (StockageAllerAuRecord(t, numero)) MetaMatieresModifierCouleur(couleur);
    }
    MarquerModifieeOngletGeneral();
    ActualiserListeArticles();
}

void TFicheParametre::ActualiserListeRegimeEleve() {
    TVyxStringList* l = ListeRegimeEleve->Liste;
    l->SetVyxOptions(Modifiable ? (AvecCreation | AvecSuppression | AvecModification) : 0);
    const int fixes = Modifiable ? 2 : 1;
    const int lignes = int(UniteRegimesEleve().Compter());
    if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
    l->SetFixedRows(fixes);
    l->DefinirNombreLignes(lignes, 2, 0);
    const int hauteurLignes = (lignes + fixes) * (l->DefaultRowHeight() + 1);
    ListeRegimeEleve->setGeometry(8, 35, l->CalculerLargeurTotale() + 4 + (hauteurLignes > 366 ? 18 : 0), 370);
    LabelRegime->setText(Q_OngletGeneral(TraduireCle("EcnparametreRegimes") + " " + std::to_string(lignes)));
    l->Invalidate();
}

void TFicheParametre::ListeRegimeEleveSurSuppression() {
    TVyxStringList* l = ListeRegimeEleve->Liste;
    TTableStockage* t = T_OngletGeneral(sgRegimes);
    if (!Modifiable || !t || l->NombreLignesSelectionnees() == 0) return;
    if (!StockageAllerALaPosition(t, kIndexLibelleOngletGeneral, uint32_t(l->LigneSelectionnee(1)))) return;
    if (RegimeEleveEstUtilise()) {
        const std::string question = TraduireCle("TvlAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve") + "\n" +
                                     TraduireCle("TvlAffInfosEleveIdentConfirmerSuppressionRegime");
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    }
    SupprimerRegimeEleve();
    MarquerModifieeOngletGeneral();
    l->ViderSelection();
    ActualiserListeRegimeEleve();
    // la fiche d'identité ouverte ne doit plus proposer ni montrer le régime supprimé
    RafraichirInfosEleveIdent();
    DialoguesEcrans.PreparerSelectionRegimes();
}

uint32_t TFicheParametre::PositionChoisie() const {
    TTableStockage* t = T_OngletGeneral(Genre);
    if (!t || Selection.size() != 1) return 0;
    TPositionSauvee garde(t);
    return StockagePositionDuRecord(t, Selection.front(), kIndexLibelleOngletGeneral);
}

namespace {

// Le panneau des paramètres prend place dans la mise en page de l'hôte, quand il y en a un.
TEcranAncre<TFicheParametre> ecranOngletGeneral = [] {
    using F = TFicheParametre;
    TEcranAncre<F> e(&FicheParametre);
    e.HoteFacultatif = true;
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        if (!hote) return;
        f.PanelParametres->setParent(hote);
        if (!hote->layout()) {
            auto* l = new QVBoxLayout(hote);
            l->setContentsMargins(0, 0, 0, 0);
        }
        hote->layout()->addWidget(f.PanelParametres);
        f.PanelParametres->show();
    };
    e.SurDetacher = [](F& f) {
        if (QWidget* hote = ecranOngletGeneral.Hote(); hote && hote->layout()) hote->layout()->removeWidget(f.PanelParametres);
        f.PanelParametres->hide();
    };
    e.SurRendre = [](F& f) { f.PanelParametres->setParent(&f); };
    return e;
}();

} // namespace

// Un onglet encore ouvert se ferme avant de revenir ; la préparation d'une sélection montrée survit
// à la nouvelle fiche.
int32_t OuvrirOngletGeneral(QWidget* hote, int32_t sousPage) {
    if (FicheParametre) FermerOngletGeneral();
    const bool selectionVisible = FicheSelection && FicheSelection->isVisible();
    if (selectionVisible) MemoriserPreparationSelection();
    ecranOngletGeneral.Afficher(hote, sousPage);
    TFicheParametre* f = FicheParametre;
    if (selectionVisible) RestaurerPreparationSelection();
    f->MontrerSousPage(PlaceDeSousPage(sousPage) >= 0 ? sousPage : sgNiveaux);
    if (f->Genre != sousPage) return 0;
    return int32_t(f->PositionChoisie());
}

void FermerOngletGeneral() {
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(false);
    d.DefinirImage(nullptr);
    d.DefinirBoiteDefilement(nullptr);
    ecranOngletGeneral.Retirer();
}

void InitialiserOngletGeneral() {
    gCreation = {};
    EnregistrerOngletParametres(opGeneraux, {OuvrirOngletGeneral, FermerOngletGeneral});
    AdministrationEcrans.ActualiserListeRegimeEleve = [] {
        if (FicheParametre) FicheParametre->ActualiserListeRegimeEleve();
    };
}

void FinaliserOngletGeneral() {
    if (FicheParametre) FermerOngletGeneral();
    ecranOngletGeneral.Finaliser();
    gCreation = {};
}

} // namespace tvl
