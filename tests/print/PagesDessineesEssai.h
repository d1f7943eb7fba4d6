#pragma once
// The printers of the self-drawn page tests: an invented list of printers, each a real QPrinter that
// writes a PDF under build/test-artifacts, and a clean printer object and drawing destination.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ImpressionEssai.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/VyxPrinter.h"

namespace tvl::test {

class ImprimantesEssai {
public:
    // noms: the listed printers; parDefaut: the default one; absentes: listed but cannot be opened.
    explicit ImprimantesEssai(std::vector<std::string> noms = {"Bureau", "Salle 12"}, std::string parDefaut = "Bureau",
                              std::set<std::string> absentes = {})
        : noms_(std::move(noms)), parDefaut_(std::move(parDefaut)), absentes_(std::move(absentes)) {
        SystemeImprimante.Lister = [this] { return noms_; };
        SystemeImprimante.ParDefaut = [this] { return parDefaut_; };
        SystemeImprimante.Ouvrir = [this](const std::string& nom) -> std::unique_ptr<QPrinter> {
            bool connue = false;
            for (const auto& n : noms_) connue |= n == nom;
            if (!connue || absentes_.count(nom)) return nullptr;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setResolution(600);
            p->setFullPage(true);
            p->setPageSize(QPageSize(QPageSize::A4));
            p->setOutputFileName(QString::fromStdString(Fichier(nom)));
            return p;
        };
        LibererVyxPrinter();
        RemettreDestination();
        ContinuerApercu = true;
        ImpressionDemandee = false;
        ZoomModifie = false;
        SansZoom = true;
        IndiceZoom = 9;
    }
    ~ImprimantesEssai() {
        delete FichePrevoir;
        LibererVyxPrinter();
        try {
            RemettreDestination();
        } catch (...) {
        }
        LibererVyxPrinter();
        ReinitialiserSystemeImprimante();
    }
    // One file per test: the tests run side by side, each in its own process, and two suites may
    // name a test alike.
    static std::string Fichier(const std::string& nom) {
        const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string essai = t ? std::string("-") + t->test_suite_name() + "." + t->name() : std::string();
        std::replace(essai.begin(), essai.end(), '/', '_');  // parameterised tests
        return DossierArtefacts() + "/imprimante-" + nom + essai + ".pdf";
    }
    static void RemettreDestination() {
        TVyxCanvasDestination& d = DestinationDessin();
        d.SetSurImprimante(false);
        d.DefinirImage(nullptr);
        d.DefinirBoiteDefilement(nullptr);
        d.SetSurEmail(false);
        d.SetAvecZoom(false);
        d.SetPleinePage(false);
        d.SetZoom(90);
    }

private:
    std::vector<std::string> noms_;
    std::string parDefaut_;
    std::set<std::string> absentes_;
};

// The pages the printer of that name wrote: how many (0 when the file cannot be read) and one page's
// text as laid out.
inline int PagesImprimees(const std::string& imprimante = "Bureau") {
    const std::string info = Poppler("pdfinfo", {QString::fromStdString(ImprimantesEssai::Fichier(imprimante))});
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? 0 : std::atoi(info.c_str() + p + 6);
}
inline std::string PageImprimee(int n, const std::string& imprimante = "Bureau") {
    return Poppler("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n),
                                 QString::fromStdString(ImprimantesEssai::Fichier(imprimante)), "-"});
}

// All the pages that printer wrote, one after the other.
inline std::string ToutLePdf(const std::string& imprimante = "Bureau") {
    std::string t;
    for (int p = 1; p <= PagesImprimees(imprimante); ++p) t += PageImprimee(p, imprimante);
    return t;
}
// The printed line holding that text; none without it.
inline std::string LigneDe(const std::string& texte, const std::string& mot) {
    const size_t p = texte.find(mot);
    if (p == std::string::npos) return {};
    const size_t debut = texte.rfind('\n', p);
    const size_t fin = texte.find('\n', p);
    return texte.substr(debut == std::string::npos ? 0 : debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1);
}
// The words in that order on the line.
inline bool DansLOrdre(const std::string& ligne, const std::vector<std::string>& mots) {
    size_t p = 0;
    for (const std::string& m : mots) {
        const size_t q = ligne.find(m, p);
        if (q == std::string::npos) return false;
        p = q + m.size();
    }
    return true;
}
// A printed list of names that may wrap, a name running on from one line to the next: the lines
// of the text that hold something, when it holds those names in that order and nothing else but
// blanks, commas and colons; 0 otherwise.
inline size_t LignesDesNoms(const std::string& texte, const std::vector<std::string>& noms) {
    std::string plat;
    for (char c : texte) {
        if (c != ' ' && c != '\n' && c != '\f') plat += c;
        else if (!plat.empty() && plat.back() != ' ') plat += ' ';
    }
    size_t p = 0;
    for (const std::string& nom : noms) {
        const size_t q = plat.find(nom, p);
        if (q == std::string::npos) return 0;
        plat.replace(q, nom.size(), std::string(nom.size(), ' '));
        p = q + nom.size();
    }
    if (plat.find_first_not_of(" ,:") != std::string::npos) return 0;
    size_t lignes = 0;
    for (size_t a = 0; a < texte.size();) {
        const size_t b = std::min(texte.find('\n', a), texte.size());
        if (texte.substr(a, b - a).find_first_not_of(" \f") != std::string::npos) ++lignes;
        a = b + 1;
    }
    return lignes;
}

} // namespace tvl::test
