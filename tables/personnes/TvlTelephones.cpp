#include "tables/personnes/TvlTelephones.h"

#include <cstring>
#include <memory>

#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexEleveNumero = 2;
constexpr uint32_t kTailleDisqueTelephones = 104, kTailleAncienneTelephones = 100;

std::unique_ptr<TUniteTable> Unite_Telephones;
TableVoisine ElevesTelephones;

TTableStockage* T_Telephones() { return Unite_Telephones->Table(); }
TelephoneEleve& C_Telephones() { return TelephoneCourant(); }

bool DecoderAncienTelephones(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<TelephoneEleve*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesTelephones, LireU32(d + 4));
    r.Numero = static_cast<int32_t>(LireU32(d + 8));
    r.Nom.Lire(d + 12);
    r.Domicile.Lire(d + 58);
    r.Bureau.Lire(d + 79);
    r.SMSDomicile = 0;
    r.SMSBureau = 0;
    return true;
}

bool DecoderTelephones(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderAncienTelephones(d, m, desc);
    auto& r = *static_cast<TelephoneEleve*>(m);
    r.SMSDomicile = d[100];
    r.SMSBureau = d[101];
    return true;
}

void CoderTelephones(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const TelephoneEleve*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesTelephones, r.Eleve), d + 4);
    EcrireU32(static_cast<uint32_t>(r.Numero), d + 8);
    r.Nom.Ecrire(d + 12);
    r.Domicile.Ecrire(d + 58);
    r.Bureau.Ecrire(d + 79);
    d[100] = r.SMSDomicile;
    d[101] = r.SMSBureau;
}

void DefinirIndexTelephones(TTableStockage* t) {
    const auto& b = EnregistrementCourant<TelephoneEleve>(t);
    StockageDefinirIndex(t, kIndexEleveNumero, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveNumero, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNumero, 2, &b.Numero, 4, ComparerCardinal);
}

// Phones of pupils this base does not know are dropped.
bool EcarterTelephones(const void* m, uint32_t, uint32_t) { return static_cast<const TelephoneEleve*>(m)->Eleve == 0; }

uint32_t EleveCourantNumeroTelephones() {
    TUniteTable& eleves = UniteEleves();
    return eleves.Table() ? StockageNumeroRecordCourant(eleves.Table()) : 0;
}

bool ModifierOctetTelephones(uint32_t commande, size_t decalage, bool valeur) {
    const uint8_t v = valeur ? 1 : 0;
    return T_Telephones() && Unite_Telephones->ModifierChamp(commande, static_cast<uint32_t>(decalage), &v, 1);
}

} // namespace

DescriptionTable DescriptionTelephones() {
    DescriptionTable d;
    DecrireEnregistrement<TelephoneEleve>(d);
    d.Tag = ".TEL";
    d.NumeroTable = 38;
    d.EmplacementCompteur = 36;
    d.OctetCommande = 0x2B;
    d.TailleDisque = kTailleDisqueTelephones;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAncienneTelephones, DecoderAncienTelephones}, {{5, 0, 3, 0}, kTailleDisqueTelephones, DecoderTelephones}};
    d.Coder = CoderTelephones;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexTelephones;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterTelephones;
    return d;
}

TVL_DEFINIR_UNITE(TelephoneEleve, Telephones, TelephoneCourant, *Unite_Telephones)

bool CreerTelephoneEleve(uint32_t eleve, int32_t numero, const std::string& nom, const std::string& domicile,
                         const std::string& bureau) {
    if (!T_Telephones() || !UniteEleves().Table()) return false;
    TPositionSauvee position(UniteEleves().Table());
    TelephoneEleve r;
    Unite_Telephones->InitialiserEnregistrement(&r);
    r.Eleve = eleve;
    r.Numero = numero;
    r.Nom.Affecter(nom);
    r.Domicile.Affecter(domicile);
    r.Bureau.Affecter(bureau);
    return Unite_Telephones->Creer(&r, CM_CREER_TELEPHONE_ELEVE,
                        [eleve] { return eleve != 0 && StockageAllerAuRecord(UniteEleves().Table(), eleve); });
}

bool TelephoneModifier(const TelephoneEleve& image) {
    if (!T_Telephones()) return false;
    TelephoneEleve r = image;
    r.CleFichier = C_Telephones().CleFichier;
    r.Ident = C_Telephones().Ident;
    return Unite_Telephones->Modifier(&r, CM_MODIFIER_TELEPHONE_ELEVE);
}

bool TelephoneModifierNom(const std::string& nom) {
    return T_Telephones() && ModifierTexteCourant<45>(*Unite_Telephones, CM_MODIFIER_NOM_TELEPHONE_ELEVE, offsetof(TelephoneEleve, Nom), nom);
}
bool TelephoneModifierDomicile(const std::string& telephone) {
    return T_Telephones() && ModifierTexteCourant<20>(*Unite_Telephones, CM_MODIFIER_DOMICILE_TELEPHONE_ELEVE, offsetof(TelephoneEleve, Domicile),
                                           telephone);
}
bool TelephoneModifierBureau(const std::string& telephone) {
    return T_Telephones() &&
           ModifierTexteCourant<20>(*Unite_Telephones, CM_MODIFIER_BUREAU_TELEPHONE_ELEVE, offsetof(TelephoneEleve, Bureau), telephone);
}
bool TelephoneModifierAutorisationSMSDomicile(bool autorise) {
    return ModifierOctetTelephones(CM_MODIFIER_AUTORISATION_SMS_DOMICILE_TELEPHONE_ELEVE, offsetof(TelephoneEleve, SMSDomicile),
                         autorise);
}
bool TelephoneModifierAutorisationSMSBureau(bool autorise) {
    return ModifierOctetTelephones(CM_MODIFIER_AUTORISATION_SMS_BUREAU_TELEPHONE_ELEVE, offsetof(TelephoneEleve, SMSBureau), autorise);
}

void TelephoneSupprimer() {
    if (T_Telephones()) Unite_Telephones->Supprimer(CM_SUPPRIMER_TELEPHONE_ELEVE);
}

bool ChercherTelephoneEleve(int32_t numero) {
    if (!T_Telephones()) return false;
    C_Telephones().Eleve = EleveCourantNumeroTelephones();
    C_Telephones().Numero = numero;
    return C_Telephones().Eleve != 0 && Unite_Telephones->Chercher(kIndexEleveNumero);
}

bool EleveParcourirTelephones(RappelTelephone action, void* donnees) {
    if (!T_Telephones()) return false;
    const uint32_t eleve = EleveCourantNumeroTelephones();
    if (eleve == 0) return false;
    C_Telephones().Eleve = eleve;
    C_Telephones().Numero = 0; // the index compares numbers unsigned
    return ParcourirIndex(
        T_Telephones(), kIndexEleveNumero, true, false, [&] { return C_Telephones().Eleve == eleve; }, [] { return true; },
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
    ConstruireUnite(Unite_Telephones, DescriptionTelephones());
    ElevesTelephones = VoisineDeUnite(UniteEleves);
    // A deleted pupil's contacts go with him.
    AbonnerSuppressionEleve("Telephones", CascadeEleve::Telephones, [](uint32_t eleve) {
        TUniteTable& eleves = UniteEleves();
        if (!T_Telephones() || !eleves.Table()) return;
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
    Unite_Telephones.reset();
}

} // namespace tvl
