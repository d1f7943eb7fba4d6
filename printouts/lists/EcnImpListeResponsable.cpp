#include "printouts/lists/EcnImpListeResponsable.h"

#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeResponsable = "impListeResponsable";
constexpr uint8_t kGenreImpressionResponsables = 14;
constexpr int kPremiereCaseResponsable = 20;

TFicheImpListeResponsable* OuverteEcnImpListeResponsable = nullptr;

TVyxSortedStringList* ListeEcranResponsables() {
    TFicheListeResponsables* f = FicheListeResponsables();
    return f && f->Active ? f->ListeResponsables : nullptr;
}

std::string Case(uint8_t valeur) { return valeur ? "1" : "0"; }

} // namespace

std::string TexteImpListeResponsable(int code, uint32_t rang) {
    const BlocResponsable& b = ResponsablesCourant().R[rang == 2 ? 1 : 0];
    switch (code) {
    case 1: return LireNomResponsable(rang);
    case 2: return LirePrenomsResponsable(rang);
    case 3: return LireAdresse1Responsable(rang);
    case 4: return LireAdresse2Responsable(rang);
    case 5: return LireAdresse3Responsable(rang);
    case 6: return LireAdresse4Responsable(rang);
    case 7: return LireCodePostalResponsable(rang);
    case 8: return LireVilleResponsable(rang);
    case 9: return LirePaysResponsable(rang);
    case 10: return LireTelFixeFormateResponsable(rang);
    case 11: return LireTelPortableFormateResponsable(rang);
    case 12: return LireTelBureauFormateResponsable(rang);
    case 13: return LireEmailResponsable(rang);
    case 14: return LireSituationResponsable(rang);
    case 15: return LireCategorieResponsable(rang);
    case 16: return LireCiviliteResponsable(rang);
    // comme la liste les montre : "*****" et vides pour un professeur connecté
    case 17: return MotDePasseAfficheListeResponsable(rang);
    case 18: return LoginAfficheListeResponsable(rang);
    case 19: return LoginENTAfficheListeResponsable(rang);
    case 20: return Case(b.DestinataireBulletin);
    case 21: return Case(b.DestinataireCourrier);
    case 22: return Case(b.AutorisationEmail);
    case 23: return Case(b.AutEmailProf);
    case 24: return Case(b.AutorisationSMS);
    default: return {};
    }
}

SourceLignesEcran<LigneTriResponsable> SourceListeResponsables() {
    SourceLignesEcran<LigneTriResponsable> s;
    s.Montrees = [] { return ListeEcranResponsables() ? LignesTriResponsables() : std::vector<LigneTriResponsable>{}; };
    s.Selectionnees = [] { return LignesSelectionneesListe(ListeEcranResponsables()); };
    s.Tout = [] {
        std::vector<LigneTriResponsable> v;
        TTableStockage* t = UniteResponsables().Table();
        if (!t) return v;
        TPositionSauvee garde(t);
        ParcourirNumeros(t, [&] {
            const Responsables& r = ResponsablesCourant();
            for (uint32_t rang = 1; rang <= 2; ++rang) {
                const BlocResponsable& b = r.R[rang - 1];
                if (b.Nom.Longueur)
                    v.push_back({b.Nom.Texte(), b.Prenoms.Texte(), b.Adresse1.Texte(), StockageNumeroRecordCourant(t), rang, {}, {}});
            }
            return false;
        });
        TrierLignesResponsables(v);
        return v;
    };
    return s;
}

TFicheImpListeResponsable::TFicheImpListeResponsable(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpListeResponsable");
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    Colonnes = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, kGenreImpressionResponsables);
    RelierFicheImpression(this);
    if (ResponsablesCompterNommes() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpListeResponsable = this;
}

TFicheImpListeResponsable::~TFicheImpListeResponsable() {
    if (OuverteEcnImpListeResponsable == this) OuverteEcnImpListeResponsable = nullptr;
}

void TFicheImpListeResponsable::FormShow() {
    constexpr int kLargeur = 628, kHauteur = 546, kHauteurListe = 96;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, kLargeur, kHauteur,
                            TraduireCle("EcnImpListeResponsableImpressionListeDesResponsables"));
    QRVCLImprimante1->setGeometry(0, 0, kLargeur, kHauteur - kHauteurListe);
    Colonnes->Liste->SetBounds(4, kHauteur - kHauteurListe, kLargeur - 8, kHauteurListe - 4);
    premiereUtilisation_ = false;
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpListeResponsable);
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    DefinirNombresLignes(*QRVCLImprimante1, SourceListeResponsables());
    Colonnes->Charger(premiereUtilisation_ ? ColonnesMontreesListe(ListeEcranResponsables()) : std::vector<ColonneEcran>{});
}

void TFicheImpListeResponsable::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpListeResponsable);
    Colonnes->Liberer();
}

void TFicheImpListeResponsable::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpListeResponsableListeDesResponsables"));
    AppliquerDisponibiliteColonnes();
    premiereUtilisation_ = true;
}

void TFicheImpListeResponsable::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpListeResponsable::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpListeResponsableTitreDocument");
    p.Remplir = [this](uint32_t) {
        for (const LigneTriResponsable& l : LignesAImprimer(SourceListeResponsables(), RessourceCochee(*QRVCLImprimante1))) {
            LigneImpListeResponsable& n = lignes_.Nouvelle();
            n.NumeroEnregistrement = l.Responsables;
            n.NumeroResponsable = l.Rang;
            lignes_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpListeResponsable::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    Colonnes->DefinirColonnes(*bande, [this](const std::string& nom) -> TDessinCelluleBande {
        const int code = CodeColonneGenre(kGenreImpressionResponsables, nom) & 0x7F;
        return [this, code](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            DessinerCellule(code, b, ligne, etat, canvas, rect);
        };
    });
}

bool TFicheImpListeResponsable::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

void TFicheImpListeResponsable::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    if (etat.LigneTitre) {
        if (ligne == 0) Colonnes->DessinerTitre(b, c, rect, NomColonneGenre(kGenreImpressionResponsables, code));
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* responsables = UniteResponsables().Table();
    if (!responsables) return;
    TPositionSauvee garde(responsables);
    if (!StockageAllerAuRecord(responsables, lignes_.Courante().NumeroEnregistrement)) return;
    const uint32_t rang = lignes_.Courante().NumeroResponsable;
    const std::string texte = TexteImpListeResponsable(code, rang);
    // "V" en haut de la cellule, la coche dans le carré de sa hauteur
    if (code >= kPremiereCaseResponsable) return DessinerCaseOuiNon(b, QRVCLReport1, c, rect, texte == "1", DT_CENTER | DT_TOP, 1.0);
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

bool LancerImpListeResponsable(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpListeResponsable>(TraduireCle("TvlRepImpressionImpressionImpossible"));
}

void InitialiserImpListeResponsable() { InscrireImpressionEcran(kOptionsEcnImpListeResponsable, LancerImpListeResponsable); }

void FinaliserImpListeResponsable() {
    if (OuverteEcnImpListeResponsable) OuverteEcnImpListeResponsable->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpListeResponsable);
}

} // namespace tvl
