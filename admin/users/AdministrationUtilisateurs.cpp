#include "admin/users/AdministrationUtilisateurs.h"

#include "admin/users/ComptesIntegres.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "controls/IdentiteLignes.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {

using namespace vcl;

namespace {

// L'index d'affichage des tables de lignes (octet constant, position du groupe, genre, position
// de la ligne) et leur index unique (genre, enregistrement).
constexpr uint32_t kIndexLignesGenre = 1, kIndexLignesOrdre = 2;
constexpr uint8_t kLigneGroupe = 0, kLigneUtilisateur = 1;
constexpr int kListeModification = 1, kListeConsultation = 2;
constexpr int kLongueurCode = 2, kLongueurNomAdministrationUtilisateurs = 32, kLongueurMotDePasseAdministrationUtilisateurs = 12;
// Ce que la liste montre à la place d'un mot de passe, quelle que soit sa longueur.
constexpr char kMasqueMotDePasse[] = "********";
constexpr TColor kGrisGroupe = 0xE1E1E1;  // RGB 225, 225, 225
constexpr uint32_t kFormatAdministrationUtilisateurs = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr const char* kColCode = "ColCode";
constexpr const char* kColNom = "ColNom";
constexpr const char* kColMdp = "ColMdp";

TFicheAdministrationUtilisateurs* fiche = nullptr;

// Chaque liste a sa table de lignes, celle de son Tag : 1 les groupes d'administration et de
// modification, 2 ceux de consultation.
TTableStockage* Lignes(int tag) { return TableLignesDeListe(tag); }
const LigneListeAdministration& LigneCourante(int tag) { return EnregistrementCourant<LigneListeAdministration>(Lignes(tag)); }

// Place la table des lignes sur la ligne de données (1 = la première), puis les groupes sur son
// groupe et, pour la ligne d'un utilisateur, les utilisateurs sur lui.
bool AllerALaLigneAdministrationUtilisateurs(int tag, int ligne) {
    TTableStockage* t = Lignes(tag);
    if (!t || ligne < 1 || !StockageAllerALaPosition(t, kIndexLignesOrdre, uint32_t(ligne))) return false;
    const LigneListeAdministration& l = LigneCourante(tag);
    if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, l.NumeroGroupe)) return false;
    return l.Genre != kLigneUtilisateur || StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, l.NumeroLigne);
}

bool SuivreLigneCourante(int tag) {
    const LigneListeAdministration& l = LigneCourante(tag);
    if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, l.NumeroGroupe)) return false;
    return l.Genre != kLigneUtilisateur || StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, l.NumeroLigne);
}

// Les curseurs des lignes, des groupes et des utilisateurs gardés autour d'un parcours.
struct TCurseursGardes {
    explicit TCurseursGardes(int tag) : lignes{Lignes(tag)} {}
    TPositionSauvee lignes;
    TPositionSauvee groupes{BaseUtilisateurs.Groupes};
    TPositionSauvee utilisateurs{BaseUtilisateurs.Utilisateurs};
};

int LigneDe(int tag, uint8_t genre, uint32_t numero) {
    TTableStockage* t = Lignes(tag);
    if (!t || numero == 0) return 0;
    TPositionSauvee garde(t);
    auto& l = EnregistrementCourant<LigneListeAdministration>(t);
    l.Genre = genre;
    l.NumeroLigne = numero;
    StockageChercherCle(t, kIndexLignesGenre);
    if (StockageStatut != 1) return 0;
    return int(StockagePositionCourante(t, kIndexLignesOrdre));
}

std::string Entre(const std::string& texte) { return " '" + texte + "'"; }
void DireAdministrationUtilisateurs(const std::string& message) { AfficherMessage(true, message, "", gmSimple, mbOK); }
bool Confirmer(const std::string& question) {
    return AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == mrYes;
}

// L'invité n'a pas de nom : il est l'entrée des professeurs, et la liste le dit.
std::string NomUtilisateur() {
    const std::string nom = UtilisateurCourant().Nom.Texte();
    if (nom.empty() && UtilisateurCourant().Code.Texte() == kCodeInvite) return TraduireCle("EcnAdminNomInvite");
    return nom;
}
std::string NomOuCodeUtilisateur() {
    const std::string nom = NomUtilisateur();
    return nom.empty() ? UtilisateurCourant().Code.Texte() : nom;
}
std::string NomGroupe() { return GroupeUtilisateursCourant().Nom.Texte(); }

std::string RognerAdministrationUtilisateurs(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Le texte tel que tapé au moment de la validation : le champ rend le sien rogné, et un texte de
// blancs se distingue ainsi d'une cellule vidée.
std::string TexteTape;
bool TesterEntreeEnGardantLeTexte(uint16_t touche, TShiftState etat, bool debut, bool fin, TypeToucheDeValidation& t) {
    if (!TesterToucheEntree(touche, etat, debut, fin, t)) return false;
    if (ChampSaisieSimple) TexteTape = ChampSaisieSimple->Text();
    return true;
}

// Le bouton Fermer n'annule plus le dialogue pendant une saisie en place : Échap revient à la saisie.
class TGardeAnnulation {
public:
    explicit TGardeAnnulation(TVyxSpeedButton* b) : bouton_(b), avant_(b->Cancel) { b->Cancel = false; }
    ~TGardeAnnulation() {
        if (bouton_) bouton_->Cancel = avant_;
    }

private:
    QPointer<TVyxSpeedButton> bouton_;
    bool avant_;
};

// Une saisie en place d'au plus `longueur` caractères, Fermer tenu hors d'Échap ; une cellule vidée
// vaut abandon, tandis que des blancs tapés restent une saisie (trop courte ou vide, refusée après).
bool SaisirTexteGarde(TVyxCustomList& liste, TVyxSpeedButton* fermer, int col, int row, int longueur,
                      TypeToucheDeValidation& touche, std::string& texte) {
    TexteTape.clear();
    bool valide;
    {
        TGardeAnnulation garde(fermer);
        valide = SaisirDansCelluleListe(liste, TTypeDonnee::tdChaine, col, row, longueur, true, false,
                                        TesterEntreeEnGardantLeTexte, touche, texte);
    }
    return valide && !(texte.empty() && TexteTape.empty());
}

const QImage& IconeGroupe() {
    static const QImage icone = [] {
        const QImage ressource = LoadResource("IMAGERESSOURCE", TResourceType::Bitmap);
        if (!ressource.isNull()) return ressource;
        QImage i(16, 12, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(40, 40, 90));
        for (const auto& [x, c] : {std::pair{1, QColor(170, 200, 245)}, std::pair{7, QColor(120, 160, 230)}}) {
            p.setBrush(c);
            p.drawEllipse(x + 2, 0, 5, 5);
            p.drawRoundedRect(x, 6, 9, 5, 2, 2);
        }
        return i;
    }();
    return icone;
}

} // namespace

// ---------------------------------------------------------------- la liste

void TListeGroupesAdministration::MouseMove(TShiftState s, int x, int y) {
    DernierPoint = {x, y};
    TVyxStringList::MouseMove(s, x, y);
}

bool TListeGroupesAdministration::PointDansListe() const {
    return DernierPoint.X >= 0 && DernierPoint.Y >= 0 && DernierPoint.X < Width() && DernierPoint.Y < Height();
}

void TListeGroupesAdministration::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    const bool glisse = FantomeAffiche();
    const bool retrait = glisse && EtatSaisie == esSuppression;
    DernierPoint = {x, y};
    LacherEnCours = retrait;
    // hors de la liste, la liste lève elle-même l'événement de suppression
    TVyxStringList::MouseUp(b, s, x, y);
    if (retrait && PointDansListe()) Suppression();
    LacherEnCours = false;
    if (glisse || b != TMouseButton::mbLeft) return;
    const TListCoord c = CelluleSousSouris(x, y);
    if (c.X >= 0 && c.Y >= FixedRows() && SurClicRelache) SurClicRelache(c.X, c.Y);
}

void TListeGroupesAdministration::Modifier(int col, int row) { DemarrerModification(col, row); }

void TListeGroupesAdministration::Editer(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    AppelerEdition(col, row, touche, continuer);
}

// ---------------------------------------------------------------- la fiche

TFicheAdministrationUtilisateurs::TFicheAdministrationUtilisateurs(QWidget* owner) : TForm(owner) {
    fiche = this;
    SetName("FicheAdministrationUtilisateurs");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 796, 588);
    SetCaption(TraduireCle("EcnAdminAdministrationUtilisateurs"));

    PanelAdministrationUtilisateurs = vcl::Child<TVyxPanel>(this, "PanelAdministrationUtilisateurs");
    PanelAdministrationUtilisateurs->SetBevelOuter(TBevelCut::bvNone);
    PanelGroupes = vcl::Child<TVyxPanel>(PanelAdministrationUtilisateurs, "PanelGroupes");
    PanelGroupes->SetBevelOuter(TBevelCut::bvNone);
    // un panneau par genre de liste : son titre, son bouton de création et sa liste
    const auto panneau = [this](const char* nom, const char* nomTitre, const char* cleTitre, const char* nomBouton, const char* nomListe,
                                int tag, TVyxPanel*& p, TVyxPanel*& titre, TVyxSpeedButton*& bouton, TListeGroupesAdministration*& l) {
        p = vcl::Child<TVyxPanel>(PanelGroupes, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        titre = vcl::Child<TVyxPanel>(p, nomTitre);
        titre->SetAlignment(TAlignment::taLeftJustify);
        titre->SetColor(clNavy);
        titre->Font().SetColor(clWhite);
        titre->Font().SetStyle(fsBold);
        titre->SetCaption(" " + TraduireCle(cleTitre));
        bouton = vcl::Child<TVyxSpeedButton>(titre, nomBouton).Caption(TraduireCle("EcnAdminCreerUnGroupe"));
        bouton->OnClick = [this, tag](TObject*) { CreerGroupe(tag); };
        l = vcl::Child<TListeGroupesAdministration>(p, nomListe);
        l->Tag = tag;
        l->SetFixedCols(0);
        l->SetFixedRows(1);
        l->SetDefaultRowHeight(16);
        l->SetScrollBars(TScrollStyle::ssVertical);
        l->SetVyxOptions(AvecSuppression | AvecModification);
        l->ShowVyxHint = true;
    };
    panneau("PanelGroupesModif", "PanelTitreModif", "EcnAdminGroupesEnModification", "BtnGroupesModif", "ListeGroupesModif",
            kListeModification, PanelGroupesModif, PanelTitreModif, BtnGroupesModif, ListeGroupesModif);
    panneau("PanelGroupesConsult", "PanelTitreConsult", "EcnAdminGroupesEnConsultation", "BtnGroupesConsult", "ListeGroupesConsult",
            kListeConsultation, PanelGroupesConsult, PanelTitreConsult, BtnGroupesConsult, ListeGroupesConsult);

    PanelAutorisations = vcl::Child<TPanelAutorisations>(PanelAdministrationUtilisateurs, "PanelAutorisations");

    PanelBoutons = vcl::Child<TVyxPanel>(PanelAdministrationUtilisateurs, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BtnFermer = vcl::Child<TVyxSpeedButton>(PanelBoutons, "BtnFermer").Caption(TraduireCle("EcnAdminFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->ModalResult = mrCancel;

    PanelAutorisations->ActualiserCategories(kListeModification);
    ConstruireLignesAdministration();
    for (TListeGroupesAdministration* l : {ListeGroupesModif, ListeGroupesConsult}) PreparerListe(l);
    ViderSelection();
    OnResize = [this](TObject*) { Disposer(); };
    Disposer();
}

TFicheAdministrationUtilisateurs::~TFicheAdministrationUtilisateurs() {
    for (TListeGroupesAdministration* l : {ListeGroupesModif, ListeGroupesConsult}) {
        DefinirIdentiteLignes(*l, {});
        l->SurSelection = nullptr;
    }
    LibererTablesLignesAdministration();
    if (fiche == this) fiche = nullptr;
}

TListeGroupesAdministration* TFicheAdministrationUtilisateurs::Liste(int tag) const {
    return tag == kListeConsultation ? ListeGroupesConsult : ListeGroupesModif;
}

// La liste au-dessus de laquelle est le pointeur, en coordonnées globales, et la ligne de données
// sous lui (0 hors des lignes).
TListeGroupesAdministration* TFicheAdministrationUtilisateurs::ListeSousPoint(const QPoint& global, int& ligne) const {
    ligne = 0;
    for (TListeGroupesAdministration* l : {ListeGroupesModif, ListeGroupesConsult}) {
        const QPoint p = l->mapFromGlobal(global);
        if (!l->rect().contains(p)) continue;
        const TListCoord c = l->CelluleSousSouris(p.x(), p.y());
        if (c.Y >= l->FixedRows() && c.Y < l->RowCount()) ligne = c.Y - l->FixedRows() + 1;
        return l;
    }
    return nullptr;
}

void TFicheAdministrationUtilisateurs::PreparerListe(TListeGroupesAdministration* l) {
    const int tag = l->Tag;
    DeclarerColonnesGroupesModif(l);
    l->SurSauverPointeurs = [tag](TObject*) {
        StockageSauverPosition(Lignes(tag));
        StockageSauverPosition(BaseUtilisateurs.Groupes);
        StockageSauverPosition(BaseUtilisateurs.Utilisateurs);
    };
    l->SurRestaurerPointeurs = [tag](TObject*) {
        StockageRestaurerPosition(BaseUtilisateurs.Utilisateurs);
        StockageRestaurerPosition(BaseUtilisateurs.Groupes);
        StockageRestaurerPosition(Lignes(tag));
    };
    l->SurAccederAuPremier = [l, tag](TObject*, TListCoord c) { return AllerALaLigneAdministrationUtilisateurs(tag, c.Y - l->FixedRows() + 1); };
    l->SurAvancer = [tag](TObject*, TListCoord) {
        return Lignes(tag) && StockageAllerAuSuivant(Lignes(tag), kIndexLignesOrdre) && SuivreLigneCourante(tag);
    };
    l->SurSelection = [this, tag](TObject*) { GererSelection(tag); };
    l->SurSuppression = [this, tag](TObject*) { SurSuppressionListe(tag); };
    l->SurAccederInfoFantome = [l, tag](TObject*, int, int row) -> std::string {
        TCurseursGardes garde(tag);
        if (!AllerALaLigneAdministrationUtilisateurs(tag, row - l->FixedRows() + 1)) return {};
        return LigneCourante(tag).Genre == kLigneUtilisateur ? UtilisateurCourant().Code.Texte() : NomGroupe();
    };
    // vert au-dessus de l'une ou l'autre liste, où le lâcher déplace au lieu de supprimer
    l->SurAccederCouleursFantome = [this, l](TObject*, TColor& fond, TColor& forme) {
        int ligne = 0;
        fond = ListeSousPoint(l->mapToGlobal(QPoint(l->DernierPoint.X, l->DernierPoint.Y)), ligne) ? clGreen : clRed;
        forme = clWhite;
    };
    // un clic dans la première colonne de la ligne d'un groupe y crée un utilisateur
    l->SurClicRelache = [this, l](int col, int row) {
        if (col != 0 || Selection.genre == SelectionAutorisations::Genre::Utilisateur) return;
        if (!l->EstLigneSelectionnee(row - l->FixedRows() + 1) || l->EditionEnCours()) return;
        l->Modifier(col, row);
    };
    DefinirIdentiteLignes(*l, [tag](int ligne) -> uint64_t {
        if (!Lignes(tag)) return 0;
        TPositionSauvee garde(Lignes(tag));
        if (ligne < 1 || !StockageAllerALaPosition(Lignes(tag), kIndexLignesOrdre, uint32_t(ligne))) return 0;
        const LigneListeAdministration& r = LigneCourante(tag);
        return (uint64_t(r.Genre) << 32 | r.NumeroLigne) + 1;
    });
    l->DefinirNombreLignes(int(StockageNombreRecords(Lignes(tag))), 0, 0);
}

void TFicheAdministrationUtilisateurs::DeclarerColonnesGroupesModif(TListeGroupesAdministration* l) {
    l->SupprimerColonnes();
    const auto titre = [](const std::string& texte) -> TDessinColonne {
        return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetColor(clBlack);
            c.Font.SetStyle(fsBold);
            DessinerTexteCellule(c, r, 3, 0, texte, kFormatAdministrationUtilisateurs);
        };
    };
    // le fond d'une cellule : choisie, d'un groupe ou d'un utilisateur ; la police d'un utilisateur
    const auto preparer = [](TVyxCustomList* liste, TRect& r, TListVyxDrawState etat) {
        TCanvas& c = liste->Canvas();
        const bool groupe = LigneCourante(liste->Tag).Genre == kLigneGroupe;
        const bool choisie = etat & gdSelected;
        c.Brush.Color = choisie ? clNavy : groupe ? kGrisGroupe : clWhite;
        c.FillRect(r);
        c.Font.SetColor(choisie ? clWhite : clBlack);
        if (groupe) {
            c.Font.SetStyle(fsBold);
        } else {
            c.Font.SetName("Arial");
            c.Font.SetStyle(fsItalic);
        }
        return groupe;
    };
    const TDessinColonne code = [preparer](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
        if (preparer(liste, r, etat)) {
            const QImage& icone = IconeGroupe();
            liste->Canvas().Draw(r.Left + 2, r.Top + (r.Height() - icone.height()) / 2, icone);
            return;
        }
        DessinerTexteCellule(liste->Canvas(), r, 5, 0, UtilisateurCourant().Code.Texte(), kFormatAdministrationUtilisateurs);
    };
    const TDessinColonne nom = [preparer](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
        const bool groupe = preparer(liste, r, etat);
        DessinerTexteCellule(liste->Canvas(), r, groupe ? 5 : 15, 0, groupe ? NomGroupe() : NomUtilisateur(), kFormatAdministrationUtilisateurs);
    };
    const TDessinColonne motDePasse = [preparer](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
        if (preparer(liste, r, etat)) return;
        // un masque fixe, qui ne trahit pas la longueur ; rien pour le mot de passe par défaut (aucun
        // mot de passe)
        const std::string clair = TMotDePasse::Codage.Decoder(UtilisateurCourant().MotDePasse.Texte());
        if (clair == MotDePasseParDefaut()) return;
        DessinerTexteCellule(liste->Canvas(), r, 5, 0, std::string(kMasqueMotDePasse), kFormatAdministrationUtilisateurs);
    };
    const auto edition = [this](void (TFicheAdministrationUtilisateurs::*routine)(TVyxCustomList*, int, int,
                                                                                 TypeToucheDeValidation&, bool&)) {
        return TEditionColonne([this, routine](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                               bool& continuer) { (this->*routine)(liste, col, row, touche, continuer); });
    };
    l->AjouterColonne(kColCode, 42, titre(TraduireCle("EcnAdminCode")), nullptr, code, edition(&TFicheAdministrationUtilisateurs::EditerCodeUtilisateur), "");
    l->AjouterColonne(kColNom, 145, titre(TraduireCle("EcnAdminNom")), nullptr, nom, edition(&TFicheAdministrationUtilisateurs::EditerNom), "");
    l->AjouterColonne(kColMdp, 55, titre(TraduireCle("EcnAdminMotDePasseAbrege")), nullptr, motDePasse,
                      edition(&TFicheAdministrationUtilisateurs::EditerMotDePasse), TraduireCle("EcnAdminMotDePasse"));
}

void TFicheAdministrationUtilisateurs::Disposer() {
    const int w = Width(), h = Height();
    PanelAdministrationUtilisateurs->SetBounds(0, 0, w, h);
    const int hb = 40;
    PanelBoutons->SetBounds(0, std::max(0, h - hb), w, hb);
    BtnFermer->SetBounds(std::max(0, w - 110), 7, 100, 26);
    const int largeur = ListeGroupesModif->CalculerLargeurTotale() + 24;
    const int hg = std::max(0, h - hb - 20 - 10);
    PanelGroupes->SetBounds(10, 10, largeur, hg);
    // les groupes de consultation, moins nombreux, sous ceux de modification
    const int hc = hg / 3, hm = std::max(0, hg - hc - 6);
    const auto placer = [largeur](TVyxPanel* p, TVyxPanel* titre, TVyxSpeedButton* bouton, TListeGroupesAdministration* l, int haut,
                                  int hauteur) {
        p->SetBounds(0, haut, largeur, hauteur);
        titre->SetBounds(0, 0, largeur, 22);
        bouton->SetBounds(std::max(0, largeur - 112), 1, 110, 20);
        l->SetBounds(0, 24, largeur, std::max(0, hauteur - 24));
    };
    placer(PanelGroupesModif, PanelTitreModif, BtnGroupesModif, ListeGroupesModif, 0, hm);
    placer(PanelGroupesConsult, PanelTitreConsult, BtnGroupesConsult, ListeGroupesConsult, hm + 6, hc);
    const int x = 10 + largeur + 10;
    PanelAutorisations->setGeometry(x, 10, std::max(0, w - 10 - x), hg);
}

// ---------------------------------------------------------------- lignes et choix

// Un groupe ou un utilisateur n'est que dans une des deux listes : sa ligne dans celle-là.
int TFicheAdministrationUtilisateurs::LigneDuGroupe(uint32_t numero) const {
    const int m = LigneDe(kListeModification, kLigneGroupe, numero);
    return m ? m : LigneDe(kListeConsultation, kLigneGroupe, numero);
}
int TFicheAdministrationUtilisateurs::LigneDeUtilisateur(uint32_t numero) const {
    const int m = LigneDe(kListeModification, kLigneUtilisateur, numero);
    return m ? m : LigneDe(kListeConsultation, kLigneUtilisateur, numero);
}
TListeGroupesAdministration* TFicheAdministrationUtilisateurs::ListeDuGroupe(uint32_t numero) const {
    return LigneDe(kListeConsultation, kLigneGroupe, numero) ? ListeGroupesConsult : ListeGroupesModif;
}
TListeGroupesAdministration* TFicheAdministrationUtilisateurs::ListeDeUtilisateur(uint32_t numero) const {
    return LigneDe(kListeConsultation, kLigneUtilisateur, numero) ? ListeGroupesConsult : ListeGroupesModif;
}

void TFicheAdministrationUtilisateurs::Reconstruire() {
    {
        TPositionSauvee groupes(BaseUtilisateurs.Groupes);
        TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
        ConstruireLignesAdministration();
    }
    for (TListeGroupesAdministration* l : {ListeGroupesModif, ListeGroupesConsult})
        l->DefinirNombreLignes(int(StockageNombreRecords(Lignes(l->Tag))), 0, 0);
    Actualiser();
}

void TFicheAdministrationUtilisateurs::Actualiser() {
    ListeGroupesModif->Invalidate();
    ListeGroupesConsult->Invalidate();
}

void TFicheAdministrationUtilisateurs::GererSelection(int tag) {
    TCurseursGardes garde(tag);
    Selection = {};
    auto* l = Liste(tag);
    if (l->NombreLignesSelectionnees() > 0 && AllerALaLigneAdministrationUtilisateurs(tag, l->LigneSelectionnee(1))) {
        const LigneListeAdministration& r = LigneCourante(tag);
        Selection.NumeroGroupe = r.NumeroGroupe;
        if (r.Genre == kLigneUtilisateur) {
            Selection.genre = SelectionAutorisations::Genre::Utilisateur;
            Selection.NumeroUtilisateur = r.NumeroLigne;
        } else {
            Selection.genre = SelectionAutorisations::Genre::Groupe;
        }
        // une seule ligne choisie pour tout l'écran
        auto* autre = Liste(tag == kListeModification ? kListeConsultation : kListeModification);
        if (autre->NombreLignesSelectionnees() > 0) {
            autre->ViderSelection();
            autre->Invalidate();
        }
    } else if (Liste(tag == kListeModification ? kListeConsultation : kListeModification)->NombreLignesSelectionnees() > 0) {
        return;
    }
    PanelAutorisations->ActualiserCategories(tag);
    PanelAutorisations->ActualiserAutorisations(Selection);
}

void TFicheAdministrationUtilisateurs::SelectionnerLigne(TListeGroupesAdministration* l, int ligne) {
    for (TListeGroupesAdministration* x : {ListeGroupesModif, ListeGroupesConsult})
        if (x != l) x->ViderSelection();
    l->ViderSelection();
    if (ligne > 0) l->SelectionnerLigne(ligne);
    l->MontrerSelection();
    GererSelection(l->Tag);
    Actualiser();
}

void TFicheAdministrationUtilisateurs::ViderSelection() { SelectionnerLigne(ListeGroupesModif, 0); }

void TFicheAdministrationUtilisateurs::SelectionnerUtilisateurCourant(uint32_t numero) {
    Reconstruire();
    SelectionnerLigne(ListeDeUtilisateur(numero), LigneDeUtilisateur(numero));
    NouvelUtilisateurEnAttente = false;
}

void TFicheAdministrationUtilisateurs::SelectionnerGroupeCourant(uint32_t numero) {
    Reconstruire();
    SelectionnerLigne(ListeDuGroupe(numero), LigneDuGroupe(numero));
    NouveauGroupeEnAttente = false;
}

bool TFicheAdministrationUtilisateurs::Sync(const std::function<bool()>& operation, bool enregistrerToujours) {
    setEnabled(false);
    const bool ok = operation();
    setEnabled(true);
    // le fichier des profils garde le changement pour les prochaines connexions
    if ((ok || enregistrerToujours) && !CheminFichierProfils.empty()) EnregistrerFichierProfils();
    return ok;
}

// ---------------------------------------------------------------- saisies

void TFicheAdministrationUtilisateurs::EditerCodeUtilisateur(TVyxCustomList* liste, int col, int row,
                                                             TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const int ligne = row - liste->FixedRows() + 1, tag = liste->Tag;
    if (!AllerALaLigneAdministrationUtilisateurs(tag, ligne)) return;
    if (LigneCourante(tag).Genre == kLigneGroupe) {
        // un nouvel utilisateur, sans code, premier de son groupe : sa saisie suit sur la ligne suivante
        const uint32_t groupe = LigneCourante(tag).NumeroGroupe;
        if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, groupe)) return;
        const uint32_t identGroupe = GroupeUtilisateursCourant().Ident;
        // créé et affecté avant d'être écrit : un poste qui lirait le fichier entre les deux le
        // supprimerait comme un utilisateur sans affectation
        if (!Sync([&] {
                if (!CreerUtilisateur("")) return false;
                AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, identGroupe, ChercherIdentProfilServeur(kProfilBidon));
                return true;
            }))
            return;
        Reconstruire();
        NouvelUtilisateurEnAttente = true;
        touche = tvRetour;
        continuer = true;
        return;
    }
    const uint32_t numero = LigneCourante(tag).NumeroLigne;
    if (EstUtilisateurPredefini()) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminModifCodeUtilImpossible") + Entre(NomUtilisateur()));
        return;
    }
    std::string texte = UtilisateurCourant().Code.Texte();
    // la saisie prend un caractère de plus que le code : un troisième tapé est refusé avec le message,
    // au lieu d'être perdu sans le dire
    const bool valide = SaisirTexteGarde(*liste, BtnFermer, col, row, kLongueurCode + 1, touche, texte);
    if (!StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, numero)) return;
    if (!valide) {
        if (!NouvelUtilisateurEnAttente) return;
        Sync([] { return SupprimerUtilisateurCourant(); });
        NouvelUtilisateurEnAttente = false;
        Reconstruire();
        ViderSelection();
        return;
    }
    texte = RognerAdministrationUtilisateurs(win::UpperCase1252(texte));
    if (std::count_if(texte.begin(), texte.end(), [](char c) { return c != ' '; }) < kLongueurCode || texte.size() > size_t(kLongueurCode)) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminLoginDeuxCaracteresObligatoires"));
        touche = tvAucune;
        continuer = true;
        return;
    }
    TUtilisateur u = UtilisateurCourant();
    u.Code.Affecter(texte);
    u.Login.Affecter(texte);
    if (!Sync([&] { return ModifierUtilisateurCourant(u); })) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminLoginDejaExistant"));
        Actualiser();
        touche = tvAucune;
        continuer = true;
        return;
    }
    if (NouvelUtilisateurEnAttente) {
        // la ligne reste en place jusqu'au bout de la chaîne : le nom, puis le mot de passe
        Actualiser();
        touche = tvTabulationAvant;
        continuer = true;
        return;
    }
    // le nouveau code range l'utilisateur ailleurs parmi ceux de son groupe
    Reconstruire();
    SelectionnerLigne(ListeDeUtilisateur(numero), LigneDeUtilisateur(numero));
}

void TFicheAdministrationUtilisateurs::EditerNom(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                                 bool& continuer) {
    continuer = false;
    const int ligne = row - liste->FixedRows() + 1, tag = liste->Tag;
    if (!AllerALaLigneAdministrationUtilisateurs(tag, ligne)) return;
    const LigneListeAdministration r = LigneCourante(tag);
    if (r.Genre == kLigneGroupe) {
        if (r.NumeroGroupe == 1) {
            DireAdministrationUtilisateurs(TraduireCle("EcnAdminModifImpossibleNomGroupe") + Entre(NomGroupe()));
            return;
        }
        std::string texte = NomGroupe();
        const bool valide = SaisirTexteGarde(*liste, BtnFermer, col, row, kLongueurNomAdministrationUtilisateurs, touche, texte);
        if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, r.NumeroGroupe)) return;
        if (!valide) {
            if (!NouveauGroupeEnAttente) return;
            Sync([] { return SupprimerGroupeUtilisateursCourant(); });
            NouveauGroupeEnAttente = false;
            Reconstruire();
            ViderSelection();
            return;
        }
        texte = RognerAdministrationUtilisateurs(texte);
        if (texte.empty()) {
            DireAdministrationUtilisateurs(TraduireCle("EcnAdminGroupeNonVide"));
            touche = tvAucune;
            continuer = true;
            return;
        }
        TGroupeUtilisateurs g = GroupeUtilisateursCourant();
        g.Nom.Affecter(texte);
        if (!Sync([&] { return ModifierGroupeUtilisateursCourant(g); })) {
            DireAdministrationUtilisateurs(TraduireCle("EcnAdminGroupeDejaExistant"));
            touche = tvAucune;
            continuer = true;
            return;
        }
        SelectionnerGroupeCourant(r.NumeroGroupe);
        return;
    }
    if (EstUtilisateurPredefini()) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminModifNomUtilImpossible") + Entre(NomUtilisateur()));
        return;
    }
    std::string texte = NomUtilisateur();
    bool valide;
    {
        TGardeAnnulation garde(BtnFermer);
        valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, kLongueurNomAdministrationUtilisateurs, true, false, nullptr, touche, texte);
    }
    if (!valide) {
        SelectionnerUtilisateurCourant(r.NumeroLigne);
        return;
    }
    if (!StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, r.NumeroLigne)) return;
    TUtilisateur u = UtilisateurCourant();
    u.Nom.Affecter(RognerAdministrationUtilisateurs(texte));
    if (!Sync([&] { return ModifierUtilisateurCourant(u); })) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminLoginDejaExistant"));
        Actualiser();
        touche = tvAucune;
        continuer = true;
        return;
    }
    Actualiser();
    if (NouvelUtilisateurEnAttente) {
        touche = tvTabulationAvant;
        continuer = true;
    }
}

void TFicheAdministrationUtilisateurs::EditerMotDePasse(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                                        bool& continuer) {
    continuer = false;
    const int ligne = row - liste->FixedRows() + 1, tag = liste->Tag;
    if (!AllerALaLigneAdministrationUtilisateurs(tag, ligne) || LigneCourante(tag).Genre != kLigneUtilisateur) return;
    const uint32_t numero = LigneCourante(tag).NumeroLigne;
    // l'invité ne se connecte que par l'entrée enseignant, où chaque professeur donne le sien
    if (UtilisateurCourant().Code.Texte() == kCodeInvite) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminMotDePasseInvite"));
        return;
    }
    std::string texte = TMotDePasse::Codage.Decoder(UtilisateurCourant().MotDePasse.Texte());
    if (texte == MotDePasseParDefaut()) texte.clear();
    bool valide;
    {
        TGardeAnnulation garde(BtnFermer);
        valide = SaisirMotDePasseDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, kLongueurMotDePasseAdministrationUtilisateurs, false,
                                                  nullptr, touche, texte);
    }
    if (valide && StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, numero)) {
        texte = win::UpperCase1252(texte).substr(0, kLongueurMotDePasseAdministrationUtilisateurs);
        const std::string code = TMotDePasse::Coder(texte.empty() ? MotDePasseParDefaut() : texte, {});
        Sync([&] { return ChangerMotDePasseForce(code); });
    }
    SelectionnerUtilisateurCourant(numero);
}

void TFicheAdministrationUtilisateurs::BtnCreerGroupesClick() { CreerGroupe(kListeModification); }

void TFicheAdministrationUtilisateurs::CreerGroupe(int tag) {
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    QPointer<TVyxSpeedButton> bouton = tag == kListeConsultation ? BtnGroupesConsult : BtnGroupesModif;
    bouton->SetEnabled(false);
    // la base crée un groupe de modification ; celui de la liste de consultation en prend la nature
    const bool cree = Sync([tag] {
        if (!CreerGroupeUtilisateurs("")) return false;
        if (tag != kListeConsultation) return true;
        TGroupeUtilisateurs g = GroupeUtilisateursCourant();
        g.Nature = ngConsultation;
        if (ModifierGroupeUtilisateursCourant(g)) return true;
        SupprimerGroupeUtilisateursCourant();
        return false;
    });
    if (!cree) {
        bouton->SetEnabled(true);
        return;
    }
    const uint32_t numero = StockageNumeroRecordCourant(BaseUtilisateurs.Groupes);
    Reconstruire();
    auto* l = Liste(tag);
    SelectionnerLigne(l, LigneDuGroupe(numero));
    NouveauGroupeEnAttente = true;
    const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(kColNom)) - 1;
    bool continuer = true;
    while (continuer) {
        const int ligne = LigneDuGroupe(numero);
        if (ligne == 0) break;
        TypeToucheDeValidation touche = tvRetour;
        continuer = false;
        l->Editer(col, ligne + l->FixedRows() - 1, touche, continuer);
    }
    if (bouton) bouton->SetEnabled(true);
}

// ---------------------------------------------------------------- glisser

void TFicheAdministrationUtilisateurs::SurSuppressionListe(int tag) {
    auto* l = Liste(tag);
    if (Selection.genre == SelectionAutorisations::Genre::Aucun) return;
    // lâchée sur une ligne de données de l'une ou l'autre liste, la ligne désigne le groupe de
    // cette ligne
    uint32_t cible = 0;
    int ligne = 0;
    TListeGroupesAdministration* dessous =
        l->LacherEnCours ? ListeSousPoint(l->mapToGlobal(QPoint(l->DernierPoint.X, l->DernierPoint.Y)), ligne) : nullptr;
    if (dessous && ligne > 0) {
        TCurseursGardes garde(dessous->Tag);
        if (AllerALaLigneAdministrationUtilisateurs(dessous->Tag, ligne)) cible = LigneCourante(dessous->Tag).NumeroGroupe;
    }
    if (cible != 0) DeplacerUtilisateur(cible);
    else SupprimerLigneChoisie();
}

void TFicheAdministrationUtilisateurs::DeplacerUtilisateur(uint32_t cible) {
    const SelectionAutorisations s = Selection;
    if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, s.NumeroGroupe)) return;
    const std::string nomGroupe = NomGroupe();
    if (s.genre == SelectionAutorisations::Genre::Groupe) {
        if (EstGroupeAdministration()) DireAdministrationUtilisateurs(TraduireCle("EcnAdminImpossibleDeplacerGroupe") + Entre(nomGroupe));
        return;
    }
    if (cible == s.NumeroGroupe || !StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, s.NumeroUtilisateur)) return;
    const std::string nom = NomUtilisateur();
    if (EstUtilisateurSuperviseur()) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminImpossibleDeplacerUtilisateur") + Entre(nom));
        return;
    }
    if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, cible)) return;
    const std::string nomCible = NomGroupe();
    if (EstGroupeAdministration()) {
        DireAdministrationUtilisateurs(TraduireCle("EcnAdminImpossibleDeplacerUtilisateur") + Entre(nom) + " " +
             TraduireCle("EcnAdminImpossibleDeplacerUtilisateurVersLeGroupe") + Entre(nomCible));
        return;
    }
    if (!Confirmer(TraduireCle("EcnAdminVoulezVousDeplacerUtilisateur") + Entre(nom) + " " +
                   TraduireCle("EcnAdminVoulezVousDeplacerUtilisateurDuGroupe") + Entre(nomGroupe) + " " +
                   TraduireCle("EcnAdminVoulezVousDeplacerUtilisateurVersLeGroupe") + Entre(nomCible) + " ?"))
        return;
    if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, cible) ||
        !StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, s.NumeroUtilisateur))
        return;
    const uint32_t identUtilisateur = UtilisateurCourant().Ident, identGroupe = GroupeUtilisateursCourant().Ident;
    Sync(
        [&] {
            AffecterUtilisateurAuProfilUtilPourPrfSrv(identUtilisateur, identGroupe, ChercherIdentProfilServeur(kProfilBidon));
            return true;
        },
        true);
    SelectionnerUtilisateurCourant(s.NumeroUtilisateur);
}

void TFicheAdministrationUtilisateurs::SupprimerLigneChoisie() {
    const SelectionAutorisations s = Selection;
    if (s.genre == SelectionAutorisations::Genre::Utilisateur) {
        if (!StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, s.NumeroUtilisateur)) return;
        const std::string nom = NomOuCodeUtilisateur();
        if (EstUtilisateurPredefini()) {
            DireAdministrationUtilisateurs(TraduireCle("EcnAdminImpossibleSupprimerUtilisateur") + Entre(nom));
            return;
        }
        if (!Confirmer(TraduireCle("EcnAdminVoulezVousSupprimerUtilisateur") + Entre(nom) + " ?")) return;
        if (!StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, s.NumeroUtilisateur)) return;
        Sync([] { return SupprimerUtilisateurCourant(); });
    } else {
        if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, s.NumeroGroupe)) return;
        const std::string nom = NomGroupe();
        if (EstGroupeNonSupprimable()) {
            DireAdministrationUtilisateurs(TraduireCle("EcnAdminSuppressionGroupeImpossible") + Entre(nom));
            return;
        }
        if (!Confirmer(TraduireCle("EcnAdminVoulezVousSupprimerGroupe") + Entre(nom) + " ?")) return;
        if (!StockageAllerAuRecord(BaseUtilisateurs.Groupes, s.NumeroGroupe)) return;
        Sync([] { return SupprimerGroupeUtilisateursCourant(); });
    }
    Reconstruire();
    ViderSelection();
}

// ---------------------------------------------------------------- ouverture

bool OuvrirAdministrationUtilisateurs(bool sansConnexion) {
    if (!BaseUtilisateurs.Utilisateurs) return false;
    if (!sansConnexion &&
        DemanderConnexionUtilisateur(TraduireCle("EcnAdminConnectionAdministrateur"), kCodeSuperviseur, "", true) == 0)
        return false;
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    TFicheAdministrationUtilisateurs f;
    f.ShowModal();
    return true;
}

TFicheAdministrationUtilisateurs* FicheAdministrationUtilisateurs() { return fiche; }

void InitialiserAdministrationUtilisateurs() {
    fiche = nullptr;
    // avec ou sans base : la base des utilisateurs est celle du poste
    constexpr uint32_t kTousLesOnglets = (1u << kNombreOnglets) - 1;
    RegistreCoquille().AjouterCommande({"CmdAdministrationUtilisateurs", "FenCmdAdministrationUtilisateurs", "MenuFichier", 39, 0,
                                        -1, kTousLesOnglets, [](int32_t) { OuvrirAdministrationUtilisateurs(false); }, {}});
}

void FinaliserAdministrationUtilisateurs() { fiche = nullptr; }

} // namespace tvl
