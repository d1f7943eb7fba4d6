#include "marks/ReponsesInfo.h"
#include "marks/saisie/EcnDevoir.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

namespace {

TTableStockage* TableReponsesInfo = nullptr;
uint32_t PlusHauteClasse = 0;
std::vector<uint8_t> Comptes; // one flag per pupil position while counting

LigneReponsesInfo& R_ReponsesInfo() { return EnregistrementCourant<LigneReponsesInfo>(TableReponsesInfo); }
TTableStockage* TE_ReponsesInfo() { return UniteEleves().Table(); }

// The pupil's answer to the item, False when he gave none.
bool ReponseEleveInfo(uint32_t info, uint32_t eleve, ReponseInfoEleve& reponse) {
    const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(info, eleve));
    if (!r) return false;
    reponse.Date = r->DateReponse;
    reponse.Porte = r->ReponseTextuelle;
    reponse.Choix = 0;
    for (int i = 0; i < 7; ++i) reponse.Choix |= uint64_t(r->ReponseEnumere[i]) << (8 * i);
    reponse.Drapeau = r->ReponseSurInternet;
    return true;
}

uint32_t PositionReponsesInfo(const TUniteTable& unite, uint32_t numero) {
    return unite.Table() && numero ? StockagePositionDuRecord(unite.Table(), numero, 2) : 0;
}

bool AChoix(const uint8_t* choix, int n) { return n >= 0 && n < 56 && (choix[n / 8] >> (n % 8)) & 1; }
void EcrireChoix(uint8_t* choix, uint64_t bits) {
    for (int i = 0; i < 7; ++i) choix[i] = uint8_t(bits >> (8 * i));
}

// A row with its keys and display bytes; False when its key is there already.
bool InsererReponsesInfo(int32_t genre, uint32_t niveau, uint32_t cle, uint32_t eleve, uint8_t repondu, uint8_t cachee, uint8_t deployee,
             uint8_t montree, const ReponseInfoEleve* reponse = nullptr) {
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    LigneReponsesInfo& r = R_ReponsesInfo();
    r.Genre = genre;
    r.Niveau = niveau;
    r.ClasseOuGroupe = cle;
    r.Eleve = eleve;
    r.Repondu = repondu;
    r.Cachee = cachee;
    r.Deployee = deployee;
    r.Montree = montree;
    if (reponse && repondu) {
        r.Porte = reponse->Porte;
        EcrireChoix(r.Choix, reponse->Choix);
        r.Drapeau = reponse->Drapeau;
    }
    return StockageAjouterRecord(TableReponsesInfo);
}

// The first row of a key in index 2 (level) or 3 (class or group) made current.
bool PremiereDeCle(uint32_t index, uint32_t cle) {
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    (index == 2 ? R_ReponsesInfo().Niveau : R_ReponsesInfo().ClasseOuGroupe) = cle;
    StockageChercherCle(TableReponsesInfo, index);
    return StockageStatut == 1;
}

// Adds a pupil (answered or not, with his choices) to the row of that record number.
void AjouterALaLigne(uint32_t numero, bool repondu, const uint8_t* choix) {
    TPositionSauvee position(TableReponsesInfo);
    if (!StockageAllerAuRecord(TableReponsesInfo, numero)) return;
    ++R_ReponsesInfo().NombreEleves;
    if (repondu) ++R_ReponsesInfo().NombreRepondus;
    for (int n = 1; n <= kReponsesNombreChoix; ++n)
        if (AChoix(choix, n)) {
            ++R_ReponsesInfo().CompteChoix[n - 1];
            ++R_ReponsesInfo().TotalChoix;
        }
    StockageModifierRecord(TableReponsesInfo);
}

uint32_t NumeroDePremiere(uint32_t index, uint32_t cle) {
    TPositionSauvee position(TableReponsesInfo);
    return PremiereDeCle(index, cle) ? StockageNumeroRecordCourant(TableReponsesInfo) : 0;
}

void CompterReponsesInfo() {
    Comptes.assign(TE_ReponsesInfo() ? StockageNombreRecords(TE_ReponsesInfo()) + 2 : 2, 0);
    std::vector<uint32_t> eleves;
    ParcourirIndex(TableReponsesInfo, 1, false, false, [] { return true; }, [] { return R_ReponsesInfo().Genre == kReponsesEleve; }, [&] {
        eleves.push_back(StockageNumeroRecordCourant(TableReponsesInfo));
        return false;
    });
    const uint32_t total = NumeroDePremiere(2, 0);
    for (uint32_t n : eleves) {
        if (!StockageAllerAuRecord(TableReponsesInfo, n)) continue;
        const LigneReponsesInfo l = R_ReponsesInfo();
        if (l.Eleve >= Comptes.size()) Comptes.resize(l.Eleve + 1, 0);
        if (!Comptes[l.Eleve]) {
            if (total) AjouterALaLigne(total, l.Repondu, l.Choix);
            if (const uint32_t niveau = NumeroDePremiere(2, l.Niveau)) AjouterALaLigne(niveau, l.Repondu, l.Choix);
        }
        if (const uint32_t cle = NumeroDePremiere(3, l.ClasseOuGroupe)) AjouterALaLigne(cle, l.Repondu, l.Choix);
        Comptes[l.Eleve] = 1;
    }
}

// The rows of the current pupil (record numbers).
std::vector<uint32_t> LignesDeLEleve() {
    std::vector<uint32_t> lignes;
    if (!TableReponsesInfo || !TE_ReponsesInfo() || StockageNumeroRecordCourant(TE_ReponsesInfo()) == 0) return lignes;
    const uint32_t eleve = PositionReponsesInfo(UniteEleves(), StockageNumeroRecordCourant(TE_ReponsesInfo()));
    TPositionSauvee position(TableReponsesInfo);
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    R_ReponsesInfo().Eleve = eleve;
    StockageChercherCle(TableReponsesInfo, 4);
    for (bool ok = StockageStatut > 0; ok && R_ReponsesInfo().Eleve == eleve; ok = StockageAllerAuSuivant(TableReponsesInfo, 4))
        lignes.push_back(StockageNumeroRecordCourant(TableReponsesInfo));
    return lignes;
}

// An answer changed on a pupil row: the level and total rows follow for the first row of the pupil
// only, the class or group row for every row.
void Reporter(uint32_t niveau, uint32_t cle, bool premiere, const std::function<void()>& changer) {
    TPositionSauvee position(TableReponsesInfo);
    std::vector<uint32_t> lignes;
    if (premiere) {
        lignes.push_back(NumeroDePremiere(2, niveau));
        lignes.push_back(NumeroDePremiere(2, 0));
    }
    lignes.push_back(NumeroDePremiere(3, cle));
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    for (uint32_t n : lignes)
        if (n && StockageAllerAuRecord(TableReponsesInfo, n)) {
            changer();
            StockageModifierRecord(TableReponsesInfo);
        }
}

bool ParcourirReponsesInfo(uint32_t index, const std::function<bool()>& garder, const std::function<bool()>& retenir,
               RappelReponsesInfo rappel, void* donnees, bool depuisCle) {
    if (!TableReponsesInfo) return false;
    return ParcourirIndex(TableReponsesInfo, index, depuisCle, false, garder, retenir, [&] { return rappel(donnees); });
}

std::string NomALaPosition(const TUniteTable& unite, uint32_t position, const std::function<std::string()>& lire) {
    TTableStockage* t = unite.Table();
    if (!t || position == 0) return {};
    TPositionSauvee garde(t);
    return StockageAllerALaPosition(t, 2, position) ? lire() : std::string();
}

std::string TexteReponsesInfo(const LigneReponsesInfo& l) {
    if (l.Genre == kReponsesEleve || l.NombreEleves == 0) return "0/0 ";
    return std::to_string(l.NombreRepondus) + "/" + std::to_string(l.NombreEleves) + " ";
}

} // namespace

void ReponsesInfoDefinirTable() {
    ReponsesInfoLibererTable();
    StockageCreerTable(TableReponsesInfo, 0, sizeof(LigneReponsesInfo), 6);
    const LigneReponsesInfo& b = R_ReponsesInfo();
    StockageDefinirIndex(TableReponsesInfo, 1, 4, true);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 1, &b.Cachee, 1, ComparerOctet);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 3, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 4, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 2, 1, false);
    StockageDefinirPartieCle(TableReponsesInfo, 2, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 3, 1, false);
    StockageDefinirPartieCle(TableReponsesInfo, 3, 1, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 4, 1, false);
    StockageDefinirPartieCle(TableReponsesInfo, 4, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 5, 5, false);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 1, &b.Cachee, 1, ComparerOctet);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 3, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 4, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 5, &b.Repondu, 1, ComparerOctetInverse);
    StockageDefinirIndex(TableReponsesInfo, 6, 5, false);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 1, &b.Cachee, 1, ComparerOctet);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 3, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 4, &b.Repondu, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 5, &b.Eleve, 4, ComparerCardinal);
}

void ReponsesInfoLibererTable() {
    if (TableReponsesInfo) StockageLibererTable(TableReponsesInfo);
    TableReponsesInfo = nullptr;
}

TTableStockage* ReponsesInfoTable() { return TableReponsesInfo; }
LigneReponsesInfo& ReponsesInfoCourante() { return R_ReponsesInfo(); }

void ReponsesInfoConstruire() {
    ReponsesInfoDefinirTable();
    TTableStockage* tc = UniteClasses().Table();
    TTableStockage* tg = UniteGroupes().Table();
    if (!tc || !TE_ReponsesInfo()) return;
    const uint32_t info = InformationDiverseCouranteNumero();
    const auto item = LireEnregistrement<InformationDiverse>(UniteInformationsDiverses(), info);
    const bool plat = item && item->GenreReponse == kReponseTextuelle;
    const uint8_t cacheeHaut = plat ? 1 : 0;
    PlusHauteClasse = 0;
    InsererReponsesInfo(kReponsesTotal, 0, 0, 0, 1, cacheeHaut, 1, 0);
    const double aujourdhui = AujourdhuiPeriodes();
    const double date = DateDansAnneeScolaire(aujourdhui);
    TPositionSauvee pc(tc), pe(TE_ReponsesInfo());
    // A pupil row under a class or group; `dedans` tells whether he belonged to it on a date.
    const auto eleve = [&](uint32_t niveau, uint32_t cle, const std::function<bool(double)>& dedans) {
        ReponseInfoEleve reponse;
        const uint32_t numero = StockageNumeroRecordCourant(TE_ReponsesInfo());
        const bool repondu = ReponseEleveInfo(info, numero, reponse) && dedans(DateDansAnneeScolaire(reponse.Date));
        TPositionSauvee pt(TableReponsesInfo);
        InsererReponsesInfo(kReponsesEleve, niveau, cle, PositionReponsesInfo(UniteEleves(), numero), repondu, 1, 0, 0, &reponse);
    };
    const auto niveauDe = [](uint32_t classe) {
        uint32_t niveau = 0;
        SurEnregistrement(UniteClasses(), classe, [&] { niveau = PositionReponsesInfo(UniteNiveaux(), ClasseCourante().Niveau); });
        return niveau;
    };
    for (uint32_t classe : ClassesDeInformationDiverse(info)) {
        if (!StockageAllerAuRecord(tc, classe)) continue;
        const uint32_t niveau = niveauDe(classe);
        const uint32_t cle = PositionReponsesInfo(UniteClasses(), classe);
        InsererReponsesInfo(kReponsesNiveau, niveau, 0, 0, 1, cacheeHaut, 0, 1);
        const uint32_t niveauLigne = plat ? 0 : niveau;
        InsererReponsesInfo(kReponsesClasse, niveauLigne, cle, 0, 1, plat ? 0 : 1, 0, plat ? 1 : 0);
        for (uint32_t e : ElevesDeClasseEntreDates(classe, date, date))
            if (StockageAllerAuRecord(TE_ReponsesInfo(), e))
                eleve(niveauLigne, cle, [classe](double d) { return EleveEstDansClasseALaDate(classe, d); });
        PlusHauteClasse = std::max(PlusHauteClasse, cle);
    }
    if (!tg) {
        CompterReponsesInfo();
        return;
    }
    TPositionSauvee pg(tg);
    for (uint32_t groupe : GroupesDeInformationDiverse(info)) {
        if (!StockageAllerAuRecord(tg, groupe)) continue;
        const uint32_t cle = PositionReponsesInfo(UniteGroupes(), groupe) + PlusHauteClasse;
        std::vector<uint32_t> eleves;
        static std::vector<uint32_t>* collecte;
        collecte = &eleves;
        GroupeParcourirEleves(
            [](void*) {
                collecte->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return false;
            },
            nullptr, false, date, date);
        uint32_t niveauLigne = 0;
        for (uint32_t e : eleves) {
            if (!StockageAllerAuRecord(TE_ReponsesInfo(), e)) continue;
            for (uint32_t classe : ClassesDeLEleveEntreDates(e, aujourdhui, aujourdhui)) {
                const uint32_t niveau = niveauDe(classe);
                InsererReponsesInfo(kReponsesNiveau, niveau, 0, 0, 1, cacheeHaut, 0, 1);
                niveauLigne = plat ? 0 : niveau;
                InsererReponsesInfo(kReponsesGroupe, niveauLigne, cle, 0, 1, plat ? 0 : 1, 0, plat ? 1 : 0);
            }
        }
        for (uint32_t e : eleves)
            if (StockageAllerAuRecord(TE_ReponsesInfo(), e))
                eleve(niveauLigne, cle, [groupe](double d) { return EleveEstDansGroupeALaDate(groupe, d); });
    }
    CompterReponsesInfo();
}

void ReponsesInfoModifierEleve(uint64_t choix) {
    uint8_t nouveau[7];
    EcrireChoix(nouveau, choix);
    bool premiere = true;
    for (uint32_t n : LignesDeLEleve()) {
        if (!StockageAllerAuRecord(TableReponsesInfo, n) || std::memcmp(R_ReponsesInfo().Choix, nouveau, 7) == 0) continue;
        const bool avait = R_ReponsesInfo().Repondu != 0;
        uint8_t ancien[7];
        std::memcpy(ancien, R_ReponsesInfo().Choix, 7);
        R_ReponsesInfo().Repondu = 1;
        R_ReponsesInfo().Porte = 0;
        std::memcpy(R_ReponsesInfo().Choix, nouveau, 7);
        StockageModifierRecord(TableReponsesInfo);
        Reporter(R_ReponsesInfo().Niveau, R_ReponsesInfo().ClasseOuGroupe, premiere, [&] {
            if (!avait) ++R_ReponsesInfo().NombreRepondus;
            for (int c = 1; c <= kReponsesNombreChoix; ++c) {
                if (AChoix(nouveau, c) && !AChoix(ancien, c)) {
                    ++R_ReponsesInfo().CompteChoix[c - 1];
                    ++R_ReponsesInfo().TotalChoix;
                } else if (!AChoix(nouveau, c) && AChoix(ancien, c)) {
                    --R_ReponsesInfo().CompteChoix[c - 1];
                    --R_ReponsesInfo().TotalChoix;
                }
            }
        });
        premiere = false;
    }
}

void ReponsesInfoRetirerEleve() {
    bool premiere = true;
    for (uint32_t n : LignesDeLEleve()) {
        if (!StockageAllerAuRecord(TableReponsesInfo, n) || !R_ReponsesInfo().Repondu) continue;
        uint8_t ancien[7];
        std::memcpy(ancien, R_ReponsesInfo().Choix, 7);
        R_ReponsesInfo().Repondu = 0;
        R_ReponsesInfo().Porte = 0;
        std::memset(R_ReponsesInfo().Choix, 0, 7);
        R_ReponsesInfo().Drapeau = 0;
        StockageModifierRecord(TableReponsesInfo);
        Reporter(R_ReponsesInfo().Niveau, R_ReponsesInfo().ClasseOuGroupe, premiere, [&] {
            --R_ReponsesInfo().NombreRepondus;
            for (int c = 1; c <= kReponsesNombreChoix; ++c)
                if (AChoix(ancien, c)) {
                    --R_ReponsesInfo().CompteChoix[c - 1];
                    --R_ReponsesInfo().TotalChoix;
                }
        });
        premiere = false;
    }
}

bool ReponsesInfoParcourir(RappelReponsesInfo rappel, void* donnees) {
    return ParcourirReponsesInfo(1, [] { return true; }, [] { return true; }, rappel, donnees, false);
}

bool ReponsesInfoParcourirEleve(RappelReponsesInfo rappel, void* donnees) {
    if (!TableReponsesInfo || !TE_ReponsesInfo()) return false;
    for (uint32_t n : LignesDeLEleve()) {
        TPositionSauvee position(TableReponsesInfo);
        if (StockageAllerAuRecord(TableReponsesInfo, n) && rappel(donnees)) return true;
    }
    return false;
}

bool ReponsesInfoParcourirClasseOuGroupe(uint32_t cle, RappelReponsesInfo rappel, void* donnees) {
    if (!TableReponsesInfo) return false;
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    R_ReponsesInfo().ClasseOuGroupe = cle;
    return ParcourirReponsesInfo(3, [cle] { return R_ReponsesInfo().ClasseOuGroupe == cle; }, [] { return R_ReponsesInfo().Eleve != 0; }, rappel, donnees, true);
}

bool ReponsesInfoParcourirNiveau(uint32_t niveau, RappelReponsesInfo rappel, void* donnees) {
    if (!TableReponsesInfo) return false;
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    R_ReponsesInfo().Niveau = niveau;
    return ParcourirReponsesInfo(2, [niveau] { return R_ReponsesInfo().Niveau == niveau; }, [] { return true; }, rappel, donnees, true);
}

uint32_t ReponsesInfoNombreLignesVisibles() {
    uint32_t n = 0;
    ParcourirNumeros(TableReponsesInfo, [&] {
        n += R_ReponsesInfo().Cachee == 0;
        return false;
    });
    return n;
}

std::string ReponsesInfoLibelle() {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    switch (l.Genre) {
    case kReponsesTotal: return "Tous";
    case kReponsesNiveau: return NomALaPosition(UniteNiveaux(), l.Niveau, [] { return NiveauCourant().Nom.Texte(); });
    case kReponsesClasse:
    case kReponsesGroupe: return ReponsesInfoLibelleClasseOuGroupe();
    case kReponsesEleve: return NomALaPosition(UniteEleves(), l.Eleve, [] {
            std::string t;
            LireNomPrenomEleveCourant(t);
            return t;
        });
    default: return {};
    }
}

std::string ReponsesInfoLibelleClasseOuGroupe() {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    if (l.Genre == kReponsesTotal || l.Genre == kReponsesNiveau || l.ClasseOuGroupe == 0) return {};
    if (l.ClasseOuGroupe <= PlusHauteClasse)
        return NomALaPosition(UniteClasses(), l.ClasseOuGroupe, [] { return ClasseCourante().Nom.Texte(); });
    return NomALaPosition(UniteGroupes(), l.ClasseOuGroupe - PlusHauteClasse, [] { return GroupeCourant().Nom.Texte(); });
}

std::string ReponsesInfoTexteReponses() { return TableReponsesInfo ? TexteReponsesInfo(R_ReponsesInfo()) : "0/0 "; }

std::string ReponsesInfoTexteReponsesDe(uint32_t cle) {
    if (!TableReponsesInfo) return "0/0 ";
    TPositionSauvee position(TableReponsesInfo);
    return PremiereDeCle(3, cle) ? TexteReponsesInfo(R_ReponsesInfo()) : "0/0 ";
}

std::string ReponsesInfoPourcentageReponses(int quoi) {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    if (!TableReponsesInfo || l.Genre == kReponsesEleve || l.NombreEleves == 0) return {};
    const uint32_t part = l.NombreRepondus * 100 / l.NombreEleves;
    return std::to_string(quoi == 1 ? part : 100 - part) + " % ";
}

std::string ReponsesInfoPourcentageChoix(int choix) {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    if (!TableReponsesInfo || l.Genre == kReponsesEleve || l.TotalChoix == 0 || choix < 1 || choix > kReponsesNombreChoix) return {};
    return std::to_string(l.CompteChoix[choix - 1] * 100 / l.TotalChoix) + " % ";
}

std::string ReponsesInfoCompterEleves(int quoi) {
    if (!TableReponsesInfo) return {};
    std::vector<uint8_t> vus;
    uint32_t distincts = 0, repondus = 0;
    ParcourirIndex(TableReponsesInfo, 4, false, false, [] { return true; }, [] { return R_ReponsesInfo().Genre == kReponsesEleve; }, [&] {
        if (R_ReponsesInfo().Eleve >= vus.size()) vus.resize(R_ReponsesInfo().Eleve + 1, 0);
        if (!vus[R_ReponsesInfo().Eleve]) {
            vus[R_ReponsesInfo().Eleve] = 1;
            ++distincts;
            repondus += R_ReponsesInfo().Repondu != 0;
        }
        return false;
    });
    if (quoi == 1) return std::to_string(distincts) + " / " + std::to_string(ElevesCompterNonHistoriques());
    return std::to_string(repondus) + "/" + std::to_string(distincts);
}

bool ReponsesInfoMajoritaire(int quoi) {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    const uint32_t non = l.NombreEleves - l.NombreRepondus;
    return quoi == 1 ? l.NombreRepondus >= non : non >= l.NombreRepondus;
}

bool ReponsesInfoChoixMajoritaire(int choix) {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    if (choix < 1 || choix > kReponsesNombreChoix) return false;
    return l.CompteChoix[choix - 1] == *std::max_element(l.CompteChoix, l.CompteChoix + kReponsesNombreChoix);
}

bool ReponsesInfoEstClasse() { return R_ReponsesInfo().ClasseOuGroupe != 0 && R_ReponsesInfo().ClasseOuGroupe <= PlusHauteClasse; }
bool ReponsesInfoEstGroupe() { return R_ReponsesInfo().ClasseOuGroupe > PlusHauteClasse; }
uint32_t ReponsesInfoPositionClasseOuGroupe() {
    return ReponsesInfoEstGroupe() ? R_ReponsesInfo().ClasseOuGroupe - PlusHauteClasse : R_ReponsesInfo().ClasseOuGroupe;
}

void InitialiserReponsesInfo() {
    TableReponsesInfo = nullptr;
    PlusHauteClasse = 0;
}

void FinaliserReponsesInfo() {
    ReponsesInfoLibererTable();
    Comptes.clear();
}

} // namespace tvl
