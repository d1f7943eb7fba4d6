#include "tables/personnes/TvlTelephones.h"

#include <cstring>
#include <memory>

#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexEleveNumero = 2;
constexpr uint32_t kTailleDisque = 104, kTailleAncienne = 100;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Eleves;

TTableStockage* T() { return Unite->Table(); }
TelephoneEleve& C() { return TelephoneCourant(); }

bool DecoderAncien(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<TelephoneEleve*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(Eleves, LireU32(d + 4));
    r.Numero = static_cast<int32_t>(LireU32(d + 8));
    r.Nom.Lire(d + 12);
    r.Domicile.Lire(d + 58);
    r.Bureau.Lire(d + 79);
    r.SMSDomicile = 0;
    r.SMSBureau = 0;
    return true;
}

bool Decoder(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderAncien(d, m, desc);
    auto& r = *static_cast<TelephoneEleve*>(m);
    r.SMSDomicile = d[100];
    r.SMSBureau = d[101];
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const TelephoneEleve*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Eleves, r.Eleve), d + 4);
    EcrireU32(static_cast<uint32_t>(r.Numero), d + 8);
    r.Nom.Ecrire(d + 12);
    r.Domicile.Ecrire(d + 58);
    r.Bureau.Ecrire(d + 79);
    d[100] = r.SMSDomicile;
    d[101] = r.SMSBureau;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<TelephoneEleve>(t);
    StockageDefinirIndex(t, kIndexEleveNumero, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveNumero, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNumero, 2, &b.Numero, 4, ComparerCardinal);
}

// Phones of pupils this base does not know are dropped.
bool Ecarter(const void* m, uint32_t, uint32_t) { return static_cast<const TelephoneEleve*>(m)->Eleve == 0; }

uint32_t EleveCourantNumero() {
    TUniteTable& eleves = UniteEleves();
    return eleves.Table() ? StockageNumeroRecordCourant(eleves.Table()) : 0;
}

bool ModifierOctet(uint32_t commande, size_t decalage, bool valeur) {
    const uint8_t v = valeur ? 1 : 0;
    return T() && Unite->ModifierChamp(commande, static_cast<uint32_t>(decalage), &v, 1);
}

} // namespace

DescriptionTable DescriptionTelephones() {
    DescriptionTable d;
    DecrireEnregistrement<TelephoneEleve>(d);
    d.Tag = ".TEL";
    d.NumeroTable = 38;
    d.EmplacementCompteur = 36;
    d.OctetCommande = 0x2B;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAncienne, DecoderAncien}, {{5, 0, 3, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteTelephones() { return *Unite; }
TelephoneEleve& TelephoneCourant() { return Courant<TelephoneEleve>(*Unite); }
TVL_DEFINIR_FAMILLE(Telephones, *Unite)

bool CreerTelephoneEleve(uint32_t eleve, int32_t numero, const std::string& nom, const std::string& domicile,
                         const std::string& bureau) {
    if (!T() || !UniteEleves().Table()) return false;
    TPositionSauvee position(UniteEleves().Table());
    TelephoneEleve r;
    Unite->InitialiserEnregistrement(&r);
    r.Eleve = eleve;
    r.Numero = numero;
    r.Nom.Affecter(nom);
    r.Domicile.Affecter(domicile);
    r.Bureau.Affecter(bureau);
    return Unite->Creer(&r, CM_CREER_TELEPHONE_ELEVE,
                        [eleve] { return eleve != 0 && StockageAllerAuRecord(UniteEleves().Table(), eleve); });
}

bool TelephoneModifier(const TelephoneEleve& image) {
    if (!T()) return false;
    TelephoneEleve r = image;
    r.CleFichier = C().CleFichier;
    r.Ident = C().Ident;
    return Unite->Modifier(&r, CM_MODIFIER_TELEPHONE_ELEVE);
}

bool TelephoneModifierNom(const std::string& nom) {
    return T() && ModifierTexteCourant<45>(*Unite, CM_MODIFIER_NOM_TELEPHONE_ELEVE, offsetof(TelephoneEleve, Nom), nom);
}
bool TelephoneModifierDomicile(const std::string& telephone) {
    return T() && ModifierTexteCourant<20>(*Unite, CM_MODIFIER_DOMICILE_TELEPHONE_ELEVE, offsetof(TelephoneEleve, Domicile),
                                           telephone);
}
bool TelephoneModifierBureau(const std::string& telephone) {
    return T() &&
           ModifierTexteCourant<20>(*Unite, CM_MODIFIER_BUREAU_TELEPHONE_ELEVE, offsetof(TelephoneEleve, Bureau), telephone);
}
bool TelephoneModifierAutorisationSMSDomicile(bool autorise) {
    return ModifierOctet(CM_MODIFIER_AUTORISATION_SMS_DOMICILE_TELEPHONE_ELEVE, offsetof(TelephoneEleve, SMSDomicile),
                         autorise);
}
bool TelephoneModifierAutorisationSMSBureau(bool autorise) {
    return ModifierOctet(CM_MODIFIER_AUTORISATION_SMS_BUREAU_TELEPHONE_ELEVE, offsetof(TelephoneEleve, SMSBureau), autorise);
}

void TelephoneSupprimer() {
    if (T()) Unite->Supprimer(CM_SUPPRIMER_TELEPHONE_ELEVE);
}

bool ChercherTelephoneEleve(int32_t numero) {
    if (!T()) return false;
    C().Eleve = EleveCourantNumero();
    C().Numero = numero;
    return C().Eleve != 0 && Unite->Chercher(kIndexEleveNumero);
}

bool EleveParcourirTelephones(RappelTelephone action, void* donnees) {
    if (!T()) return false;
    const uint32_t eleve = EleveCourantNumero();
    if (eleve == 0) return false;
    C().Eleve = eleve;
    C().Numero = 0; // the index compares numbers unsigned
    return ParcourirIndex(
        T(), kIndexEleveNumero, true, false, [&] { return C().Eleve == eleve; }, [] { return true; },
        [&] { return action(donnees); });
}

uint32_t CompterTelephonesEleve() {
    return CompterParcours([](RappelTelephone a, void* d) { return EleveParcourirTelephones(a, d); });
}

void SupprimerCaractere(char caractere, const std::string& texte, std::string& resultat) {
    std::string r;
    r.reserve(texte.size());
    for (char c : texte)
        if (c != caractere) r += c;
    resultat = std::move(r);
}

void CompacterNumero(const std::string& texte, ShortString<20>& resultat) {
    std::string sans;
    SupprimerCaractere(' ', texte, sans);
    resultat.Affecter(sans);
}

void CompleterNumero(const std::string& telephone, ShortString<20>& resultat) {
    std::string t = telephone.substr(0, 20);
    if (t.size() < 12) t.append(12 - t.size(), ' ');
    if (t == std::string(12, ' ')) t.clear();
    resultat.Affecter(t);
}

void FormaterNumeroTelephone(const std::string& telephone, std::string& texte) {
    std::string t = telephone.substr(0, 20);
    for (char c : {'.', '-', '/', '\\', ' '}) SupprimerCaractere(c, t, t);
    texte.clear();
    for (size_t i = 0, groupes = 0; i < t.size() && groupes < 13; i += 2, ++groupes) {
        if (!texte.empty()) texte += ' ';
        texte += t.substr(i, 2);
    }
}

void InitialiserTelephones() {
    Unite = std::make_unique<TUniteTable>(DescriptionTelephones());
    Unite->Initialiser();
    InscrireUniteTable(".TEL", *Unite);
    Eleves = VoisineDeUnite(UniteEleves);
    // A deleted pupil's contacts go with him.
    AbonnerSuppressionEleve("Telephones", CascadeEleve::Telephones, [](uint32_t eleve) {
        TUniteTable& eleves = UniteEleves();
        if (!T() || !eleves.Table()) return;
        TPositionSauvee position(eleves.Table());
        if (!StockageAllerAuRecord(eleves.Table(), eleve)) return;
        EleveParcourirTelephones(
            [](void*) {
                TelephoneSupprimer();
                return false;
            },
            nullptr);
    });
}

void FinaliserTelephones() {
    EvenementsEnregistrements.Desabonner("Telephones");
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
