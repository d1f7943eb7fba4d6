#include "basefile/BlocsParametres.h"

#include <cstring>

#include "tables/ShortString.h"

namespace tvl {

namespace {

bool AvantBlocsParametres(uint16_t a, uint16_t b, uint16_t c, uint16_t d) { return EstVersionFichierAnterieure(a, b, c, d); }

// Weeks before and weeks after, as 32-bit values.
constexpr size_t kSemaineCouranteSeule = 8, kSemainesAvant = 12, kSemainesApres = 16;

void EcrireEntier(uint8_t* p, int32_t v) { EcrireU32(uint32_t(v), p); }

} // namespace

void InitialiserFonctionnalitesModeConsultation(BlocFonctionnalites& f) {
    f.fill(1);
    f[kSemaineCouranteSeule] = 0;
    EcrireEntier(f.data() + kSemainesAvant, 0);
    EcrireEntier(f.data() + kSemainesApres, 1);
}

void InitialiserParametresImpressionBulletin(BlocImpressionBulletin& b) { b.fill(1); }

void InitialiserParamImportAutoVyx(BlocImportAuto& b) {
    b[kImportAutoActif] = 0;
    EcrireEntier(b.data() + 8, 0);
    EcrireEntier(b.data() + 12, 0);
    EcrireEntier(b.data() + 16, 2);
    std::memset(b.data() + kImportAutoNomSource, 0, 256);
    std::memset(b.data() + kImportAutoEntrees, 0, 40);
    EcrireU16(0, b.data() + kImportAutoAlerte);
    b[kImportAutoOptionsAlerte] = 0;
    EcrireEntier(b.data() + 328, 0);
    EcrireEntier(b.data() + 332, 0);
    b[kImportAutoGenreSource] = 0;
}

bool LireFonctionnalitesModeConsultation(FluxBase& flux, BlocFonctionnalites& f) {
    InitialiserFonctionnalitesModeConsultation(f);
    uint8_t lu[24];
    if (AvantBlocsParametres(3, 0, 0, 0)) {
        // pupil files, absences, statistics, report cards, printouts, report-card printing
        if (!flux.Lire(lu, 9)) return false;
        for (size_t i = 0; i < 4; ++i) f[i] = lu[i];
        f[5] = lu[4];
        f[6] = lu[5];
    } else if (AvantBlocsParametres(3, 0, 1, 0)) {
        if (!flux.Lire(lu, 20)) return false;
        for (size_t i = 0; i < 4; ++i) f[i] = lu[i];
        for (size_t i = 4; i < 8; ++i) f[i + 1] = lu[i];
        std::memcpy(f.data() + kSemainesAvant, lu + 8, 4);
        std::memcpy(f.data() + kSemainesApres, lu + 12, 4);
    } else {
        if (!flux.Lire(lu, 24)) return false;
        std::memcpy(f.data(), lu, 24);
    }
    return true;
}

bool LireParamServiceParDefaut(FluxBase& flux, BlocServiceParDefaut& s) {
    s.fill(0);
    s[5] = s[6] = 1;
    uint8_t lu[11];
    if (AvantBlocsParametres(6, 0, 0, 0)) {
        constexpr size_t kPlaces[] = {0, 2, 3, 4, 7, 8, 9, 10};
        if (!flux.Lire(lu, 8)) return false;
        for (size_t i = 0; i < 8; ++i) s[kPlaces[i]] = lu[i];
    } else if (AvantBlocsParametres(9, 0, 0, 0)) {
        constexpr size_t kPlaces[] = {0, 1, 2, 3, 4, 7, 8, 9, 10};
        if (!flux.Lire(lu, 9)) return false;
        for (size_t i = 0; i < 9; ++i) s[kPlaces[i]] = lu[i];
    } else {
        if (!flux.Lire(lu, 11)) return false;
        std::memcpy(s.data(), lu, 11);
    }
    return true;
}

bool LireParametresImpressionBulletin(FluxBase& flux, BlocImpressionBulletin& b) {
    InitialiserParametresImpressionBulletin(b);
    uint8_t lu[19];
    if (AvantBlocsParametres(6, 0, 0, 0)) {
        // the older layout has no pair for marks not handed in (bytes 8 and 9)
        if (!flux.Lire(lu, 17)) return false;
        for (size_t i = 0; i < 8; ++i) b[i] = lu[i];
        for (size_t i = 8; i < 17; ++i) b[i + 2] = lu[i];
    } else {
        if (!flux.Lire(lu, 19)) return false;
        std::memcpy(b.data(), lu, 19);
    }
    return true;
}

bool LireParamImportAutoVyx(FluxBase& flux, BlocImportAuto& b) {
    InitialiserParamImportAutoVyx(b);
    uint8_t lu[352];
    if (!flux.Lire(lu, sizeof lu)) return false;
    b[kImportAutoActif] = lu[0];
    std::memcpy(b.data() + 8, lu + 8, 12);
    std::memcpy(b.data() + kImportAutoNomSource, lu + 20, 256);
    std::memcpy(b.data() + kImportAutoAlerte, lu + 336, 2);
    if (lu[338] != 0) b[kImportAutoOptionsAlerte] = 0x21;
    std::memcpy(b.data() + 328, lu + 344, 8);
    return true;
}

} // namespace tvl
