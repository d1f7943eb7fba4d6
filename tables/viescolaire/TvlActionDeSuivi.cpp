#include "tables/viescolaire/TvlActionDeSuivi.h"

#include <QPainter>
#include <QPainterPath>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"
#include "tables/temps/DifferencesImportAbsences.h"

namespace tvl {

namespace {

constexpr int kNumeroTableActionDeSuivi = 97;
constexpr int kEmplacementCompteurActionDeSuivi = 98;
constexpr uint32_t kIndexLibelleActionDeSuivi = 2, kIndexOrdreActionDeSuivi = 3, kIndexCleActionDeSuivi = 4, kIndexEnvoi = 5;
constexpr uint32_t kTailleBase = 44, kTailleTable = 40;

std::unique_ptr<TUniteTable> UniteActionDeSuivi;

TTableStockage* T_ActionDeSuivi() { return UniteActionDeSuivi ? UniteActionDeSuivi->Table() : nullptr; }
ActionDeSuivi& C_ActionDeSuivi() { return Courant<ActionDeSuivi>(*UniteActionDeSuivi); }

bool Est(const std::string& libelle, std::initializer_list<const char*> cles) {
    for (const char* cle : cles)
        if (libelle == TraduireCle(cle)) return true;
    return false;
}

// The old layouts had no code: code and label come from the old label, the first row matching.
void DeriverDeLAncienLibelle(ActionDeSuivi& r, const std::string& ancien) {
    const char* code = nullptr;
    if (Est(ancien, {"TvlActionDeSuiviTelephone", "TvlActionDeSuiviReceptionTelephone"}))
        code = "TvlActionDeSuiviCodeTelephone";
    else if (Est(ancien, {"TvlActionDeSuiviEnvoiCourrier", "TvlActionDeSuiviReceptionCourrier", "TvlActionDeSuiviCourrier"}))
        code = "TvlActionDeSuiviCodeCourrier";
    else if (Est(ancien, {"TvlActionDeSuiviEnvoiFax", "TvlActionDeSuiviReceptionFax", "TvlActionDeSuiviFax"}))
        code = "TvlActionDeSuiviCodeFax";
    else if (Est(ancien, {"TvlActionDeSuiviEnvoiMailAncien", "TvlActionDeSuiviReceptionMailAncien", "TvlActionDeSuiviMail"}))
        code = "TvlActionDeSuiviCodeMail";
    r.Code.Affecter(code ? TraduireCle(code) : ancien);
    const char* libelle = nullptr;
    if (Est(ancien, {"TvlActionDeSuiviTelephone", "TvlActionDeSuiviReceptionTelephone"}))
        libelle = "TvlActionDeSuiviTelephone";
    else if (Est(ancien, {"TvlActionDeSuiviEnvoiCourrier", "TvlActionDeSuiviReceptionCourrier"}))
        libelle = "TvlActionDeSuiviCourrier";
    else if (Est(ancien, {"TvlActionDeSuiviEnvoiFax", "TvlActionDeSuiviReceptionFax", "TvlActionDeSuiviReceptionFax2"}))
        libelle = "TvlActionDeSuiviFax";
    else if (Est(ancien, {"TvlActionDeSuiviEnvoiMailAncien", "TvlActionDeSuiviEnvoiMailAncien2",
                          "TvlActionDeSuiviReceptionMailAncien"}))
        libelle = "TvlActionDeSuiviMail";
    r.Libelle.Affecter(libelle ? TraduireCle(libelle) : ancien);
}

std::string ChaineActionDeSuivi(const uint8_t* d, size_t n) {
    return std::string(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], n));
}

// The per-table file carries no order: a new record gets 0, a changed one keeps its own.
void OrdreLuDeLaTable(ActionDeSuivi& r) {
    if (OperationDecodee == kOperationCreation) r.Ordre = 0;
}

bool DecoderTable32(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ActionDeSuivi*>(m);
    r.Ident = LireU32(d);
    DeriverDeLAncienLibelle(r, ChaineActionDeSuivi(d + 4, 25));
    r.Envoi = d[30];
    OrdreLuDeLaTable(r);
    return true;
}

bool DecoderTable40(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ActionDeSuivi*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 10);
    r.Envoi = d[36];
    OrdreLuDeLaTable(r);
    return true;
}

void CoderTableActionDeSuivi(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ActionDeSuivi*>(m);
    std::memset(d, 0, kTailleTable);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 10);
    d[36] = r.Envoi;
}

bool DecoderBase36(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ActionDeSuivi*>(m);
    r.Ident = LireU32(d);
    r.Ordre = LireU32(d + 4);
    DeriverDeLAncienLibelle(r, ChaineActionDeSuivi(d + 8, 25));
    r.Envoi = d[34];
    return true;
}

bool DecoderBase44ActionDeSuivi(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ActionDeSuivi*>(m);
    r.Ident = LireU32(d);
    r.Ordre = LireU32(d + 4);
    r.Code.Lire(d + 8);
    r.Libelle.Lire(d + 14);
    r.Envoi = d[40];
    return true;
}

void CoderBaseActionDeSuivi(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ActionDeSuivi*>(m);
    std::memset(d, 0, kTailleBase);
    EcrireU32(r.Ident, d);
    EcrireU32(r.Ordre, d + 4);
    r.Code.Ecrire(d + 8);
    r.Libelle.Ecrire(d + 14);
    d[40] = r.Envoi;
}

void DefinirIndexActionDeSuivi(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ActionDeSuivi>(t);
    StockageDefinirIndex(t, kIndexLibelleActionDeSuivi, 2, true);
    StockageDefinirPartieCle(t, kIndexLibelleActionDeSuivi, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibelleActionDeSuivi, 2, &b.Envoi, 1, ComparerOctet);
    StockageDefinirIndex(t, kIndexOrdreActionDeSuivi, 2, false);
    StockageDefinirPartieCle(t, kIndexOrdreActionDeSuivi, 1, &b.Ordre, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexOrdreActionDeSuivi, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexEnvoi, 3, false);
    StockageDefinirPartieCle(t, kIndexEnvoi, 1, &b.Envoi, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexEnvoi, 2, &b.Ordre, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEnvoi, 3, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// A partial import of the actions: an action the base lacks (label and direction) is created after
// the record the search stopped on, never while the absence-module import found differences; the
// incoming ident stands for the base's action. A merge adds none.
bool EcarterActionDeSuivi(const void* memoire, uint32_t, uint32_t) {
    if (ModeTransfert) return true;
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableActionDeSuivi)) return false;
    if (DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const ActionDeSuivi*>(memoire);
    if (!ActionsDeSuiviTrouverParLibelleEtEnvoi(lu.Libelle.Texte(), lu.Envoi)) {
        const uint32_t arret = StockageNumeroRecordCourant(T_ActionDeSuivi());
        if (!ActionDeSuiviCreer(lu.Libelle.Texte(), lu.Code.Texte(), arret + 1)) return true;
        ActionDeSuiviModifierEnvoi(lu.Envoi);
    }
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableActionDeSuivi, lu.Ident, C_ActionDeSuivi().Ident);
    VerifierChargementBase(".ADS");
    return true;
}

constexpr const char* kLibelles[6] = {"TvlActionDeSuiviTelephone", "TvlActionDeSuiviCourrier", "TvlActionDeSuiviFax",
                                      "TvlActionDeSuiviMail",      "TvlActionDeSuiviEntretien", "TvlActionDeSuiviSMS"};
constexpr const char* kCodes[6] = {"TvlActionDeSuiviCodeTelephone", "TvlActionDeSuiviCodeCourrier", "TvlActionDeSuiviCodeFax",
                                   "TvlActionDeSuiviCodeMail",      "TvlActionDeSuiviCodeEntretien", "TvlActionDeSuiviCodeSMS"};
constexpr const char* kImages[6] = {"TEL", "COURRIER1", "FAX", "MEL", "RDV", "SMS"};

uint32_t PremiereAvecLibelle(std::initializer_list<const char*> cles) {
    uint32_t trouve = 0;
    ParcourirNumeros(T_ActionDeSuivi(), [&] {
        if (!Est(C_ActionDeSuivi().Libelle.Texte(), cles)) return false;
        trouve = StockageNumeroRecordCourant(T_ActionDeSuivi());
        return true;
    });
    return trouve;
}

bool ChangerChamp(uint32_t commande, uint32_t decalage, const void* valeur, uint32_t taille) {
    return T_ActionDeSuivi() && NumeroCourant(*UniteActionDeSuivi) != 0 && UniteActionDeSuivi->ModifierChamp(commande, decalage, valeur, taille);
}

} // namespace

DescriptionTable DescriptionActionsDeSuivi() {
    DescriptionTable d;
    DecrireEnregistrement<ActionDeSuivi>(d);
    d.Tag = ".ADS";
    d.NumeroTable = kNumeroTableActionDeSuivi;
    d.EmplacementCompteur = kEmplacementCompteurActionDeSuivi;
    d.OctetCommande = 0x62;
    d.TailleDisque = kTailleTable;
    d.Dispositions = {{{0, 0, 0, 0}, 32, DecoderTable32}, {{5, 0, 1, 0}, kTailleTable, DecoderTable40}};
    d.Coder = CoderTableActionDeSuivi;
    d.DispositionsBase = {{{0, 0, 0, 0}, 36, DecoderBase36, false}, {{5, 0, 1, 0}, kTailleBase, DecoderBase44ActionDeSuivi, false}};
    d.CoderBase = CoderBaseActionDeSuivi;
    d.TailleBase = kTailleBase;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexActionDeSuivi;
    d.IndexNom = kIndexLibelleActionDeSuivi;
    d.IndexCleFichier = kIndexCleActionDeSuivi;
    d.CreerParDefaut = ActionsDeSuiviCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterActionDeSuivi;
    return d;
}

void ActionDeSuiviVider(ActionDeSuivi& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_UNITE(ActionDeSuivi, ActionsDeSuivi, ActionDeSuiviCourante, *UniteActionDeSuivi)

uint32_t ActionsDeSuiviNombre() { return UniteActionDeSuivi->Compter(); }

bool ActionsDeSuiviTrouverParLibelleEtEnvoi(const std::string& libelle, uint8_t envoi) {
    if (!T_ActionDeSuivi()) return false;
    C_ActionDeSuivi().Libelle.Affecter(libelle);
    C_ActionDeSuivi().Envoi = envoi;
    return UniteActionDeSuivi->Chercher(kIndexLibelleActionDeSuivi);
}

bool ActionsDeSuiviParcourir(RappelActionDeSuivi rappel, void* donnees) {
    return ParcourirNumeros(T_ActionDeSuivi(), [&] { return rappel(donnees); });
}

uint32_t ActionDeSuiviCourrier() { return PremiereAvecLibelle({"TvlActionDeSuiviCourrier", "TvlActionDeSuiviCourrier2"}); }
uint32_t ActionDeSuiviMail() {
    return PremiereAvecLibelle({"TvlActionDeSuiviMail", "TvlActionDeSuiviMail2", "TvlActionDeSuiviMail3"});
}
uint32_t ActionDeSuiviSMS() { return PremiereAvecLibelle({"TvlActionDeSuiviSMS"}); }

bool ActionDeSuiviEstPredefinie() {
    if (!T_ActionDeSuivi() || NumeroCourant(*UniteActionDeSuivi) == 0) return false;
    const std::string libelle = C_ActionDeSuivi().Libelle.Texte();
    for (const char* cle : kLibelles)
        if (libelle == TraduireCle(cle)) return true;
    return false;
}

bool ActionDeSuiviEstUtilisee() {
    const uint32_t numero = T_ActionDeSuivi() ? NumeroCourant(*UniteActionDeSuivi) : 0;
    return numero != 0 && UniteActionDeSuivi->Veto(numero).has_value();
}

bool ActionDeSuiviEstProtegee() { return ActionDeSuiviEstUtilisee() || ActionDeSuiviEstPredefinie(); }

namespace {
IconeActionDeSuivi IconeDe(const ActionDeSuivi& a) {
    IconeActionDeSuivi icone;
    const std::string libelle = a.Libelle.Texte();
    if (libelle.empty()) return icone;
    for (int i = 0; i < 6; ++i)
        if (libelle == TraduireCle(kLibelles[i])) {
            icone.Image = kImages[i];
            return icone;
        }
    icone.Texte = a.Code.Texte();
    return icone;
}
} // namespace

IconeActionDeSuivi ActionDeSuiviIcone() {
    if (!T_ActionDeSuivi() || NumeroCourant(*UniteActionDeSuivi) == 0) return {};
    return IconeDe(C_ActionDeSuivi());
}

IconeActionDeSuivi ActionDeSuiviIconeDe(uint32_t action) {
    const auto a = action && T_ActionDeSuivi() ? LireEnregistrement<ActionDeSuivi>(action) : std::nullopt;
    return a ? IconeDe(*a) : IconeActionDeSuivi{};
}

QImage ImageActionDeSuivi(std::string_view nom) {
    int genre = -1;
    for (int i = 0; i < 6; ++i)
        if (nom == kImages[i]) genre = i;
    if (genre < 0) return {};
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    switch (genre) {
    case 0: { // a handset
        p.setBrush(QColor(60, 60, 60));
        QPainterPath combine;
        combine.moveTo(3, 3);
        combine.cubicTo(1, 8, 8, 15, 13, 13);
        combine.lineTo(11, 10);
        combine.lineTo(9, 11);
        combine.cubicTo(7, 10, 6, 9, 5, 7);
        combine.lineTo(6, 5);
        combine.closeSubpath();
        p.drawPath(combine);
        break;
    }
    case 1: // an envelope
        p.setBrush(QColor(250, 245, 225));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
        p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
        break;
    case 2: // a machine with its sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 6));
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(1.5, 7.5, 13, 7));
        p.drawLine(QPointF(4, 11), QPointF(12, 11));
        break;
    case 3: // an at sign
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 70, 160), 1.6));
        p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
        p.drawArc(QRectF(1.5, 1.5, 13, 13), 0, 300 * 16);
        break;
    case 4: // two faces
        p.setBrush(QColor(90, 140, 200));
        p.drawEllipse(QPointF(5, 5), 2.5, 2.5);
        p.drawEllipse(QPointF(11, 5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(1, 9, 6.5, 6), 2, 2);
        p.drawRoundedRect(QRectF(8.5, 9, 6.5, 6), 2, 2);
        break;
    default: // a phone with a speech bubble
        p.setBrush(QColor(70, 70, 70));
        p.drawRoundedRect(QRectF(4.5, 1.5, 7, 13), 1.5, 1.5);
        p.setBrush(QColor(140, 200, 140));
        p.drawRect(QRectF(5.5, 3.5, 5, 7));
        break;
    }
    return image;
}

bool ActionDeSuiviCreer(const std::string& libelle, const std::string& code, uint32_t ordre) {
    if (!T_ActionDeSuivi()) return false;
    ActionDeSuivi r;
    ActionDeSuiviVider(r);
    r.Libelle.Affecter(libelle);
    r.Code.Affecter(code);
    r.Ordre = ordre;
    return UniteActionDeSuivi->Creer(&r, CM_CREER_ACTIONDESUIVI);
}

// Unlike the other defaults, run whatever the table holds: the unique label and direction refuse
// what exists, so a built-in kind missing both directions gets them back.
void ActionsDeSuiviCreerParDefaut() {
    if (!T_ActionDeSuivi()) return;
    TCommandeEnCours cmd(CM_CREER_ACTIONDESUIVI_PAR_DEFAUT);
    TCrochetTable crochet;
    for (uint32_t i = 0; i < 6; ++i)
        if (ActionDeSuiviCreer(TraduireCle(kLibelles[i]), TraduireCle(kCodes[i]), i + 1)) ActionDeSuiviModifierEnvoi(1);
    for (uint32_t i = 0; i < 6; ++i) ActionDeSuiviCreer(TraduireCle(kLibelles[i]), TraduireCle(kCodes[i]), i + 7);
}

bool ActionDeSuiviModifierLibelle(const std::string& libelle) {
    ShortString<25> v;
    v.Affecter(libelle);
    return ChangerChamp(CM_MODIFIER_LIBELLE_ACTIONDESUIVI, offsetof(ActionDeSuivi, Libelle), &v, sizeof v);
}

bool ActionDeSuiviModifierEnvoi(uint8_t envoi) {
    return ChangerChamp(CM_MODIFIER_ENVOI_ACTIONDESUIVI, offsetof(ActionDeSuivi, Envoi), &envoi, 1);
}

bool ActionDeSuiviModifierCode(const std::string& code) {
    ShortString<5> v;
    v.Affecter(code);
    return ChangerChamp(CM_MODIFIER_CODE_ACTIONDESUIVI, offsetof(ActionDeSuivi, Code), &v, sizeof v);
}

bool ActionDeSuiviModifierOrdre(uint32_t ordre) {
    if (!T_ActionDeSuivi() || NumeroCourant(*UniteActionDeSuivi) == 0) return false;
    C_ActionDeSuivi().Ordre = ordre;
    StockageModifierRecord(T_ActionDeSuivi());
    return StockageStatut == 0;
}

void ActionDeSuiviSupprimer() {
    if (T_ActionDeSuivi() && NumeroCourant(*UniteActionDeSuivi) != 0) UniteActionDeSuivi->Supprimer(CM_SUPPRIMER_ACTIONDESUIVI);
}

void InitialiserActionsDeSuivi() {
    ConstruireUnite(UniteActionDeSuivi, DescriptionActionsDeSuivi());
}

void FinaliserActionsDeSuivi() {
    UniteActionDeSuivi.reset();
}

} // namespace tvl
