// One absence letter merged for a pupil whose absence block grows to 60 absences: the template read
// from its RTF, its fields replaced (a catalogue of 300 entries), the block expanded, the letter
// laid out on A4 and every page painted with letterhead and envelope frame. Beside it, the same
// text built by plain insertions at a cursor and painted the same way, in the same run. Counters:
// times in ms and x_insertions (ours / the plain insertions); the target is 100 ms for ours.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "Mesure.h"
#include "communication/letters/DocumentCourrier.h"
#include "platform/rtf/Rtf.h"

using namespace tvl;

namespace {

const QString kG = QString(QChar(0xAB)), kD = QString(QChar(0xBB));
QString J(const QString& n) { return kG + n + kD; }

struct Modele {
    std::vector<QString> jetons, champs;
    QByteArray rtf;
};

// A catalogue of 300 entries, a letter of twelve paragraphs using ten of them, and the block.
Modele FaireModele() {
    Modele m;
    for (int i = 0; i < 300; ++i) m.jetons.push_back(J("Rubrique" + QString::number(i)));
    m.champs = {J("DebutAbsence"), J("FinAbsence"), J("MotifAbsence"), J("DureeAbsence")};
    QTextDocument d;
    QTextCursor c(&d);
    for (int p = 0; p < 12; ++p) {
        c.insertText("Madame, Monsieur " + m.jetons[size_t(p * 7 % 300)] + " " + m.jetons[size_t(p * 13 % 300)] +
                     ", nous vous informons que votre enfant n'a pas assist\u00E9 aux cours aux dates suivantes.");
        c.insertBlock();
    }
    c.insertText(MarqueurOuvertureBloc(0) + "Du " + m.champs[0] + " au " + m.champs[1] + " (" + m.champs[3] + ") : " + m.champs[2] +
                 MarqueurFermetureBloc(0));
    c.insertBlock();
    c.insertText("Veuillez agr\u00E9er nos salutations distingu\u00E9es.");
    m.rtf = rtf::EcrireRtf(d);
    return m;
}

QString Valeur(int i) { return "Valeur" + QString::number(i); }
QString Champ(int c, int n) {
    static const char* motifs[] = {"Maladie", "Rendez-vous m\u00E9dical", "Sans motif"};
    switch (c) {
    case 0: return QString::number(n % 28 + 1) + "/11/2026 8h00";
    case 1: return QString::number(n % 28 + 1) + "/11/2026 12h00";
    case 2: return QString::fromUtf8(motifs[n % 3]);
    default: return "4 h";
    }
}

int PeindrePages(const TTvlCourrier& lettre) {
    const TPagesCourrier pages(lettre);
    QImage image(794, 1123, QImage::Format_RGB32);
    for (int i = 0; i < pages.NombrePages(); ++i) {
        image.fill(Qt::white);
        QPainter p(&image);
        pages.Peindre(p, i, 96, 96, false);
    }
    return pages.NombrePages();
}

void BM_LettreSoixanteAbsences(benchmark::State& state) {
    tvl::bench::ApplicationBanc("bench_lettre_absences");
    const int absences = tvl::bench::EssaiRapide() ? 3 : 60;
    const Modele m = FaireModele();
    QString fusionne, construit;
    int pages = 0;
    auto notre = [&] {
        QTextDocument d;
        TTvlCourrier lettre(&d);
        rtf::LireRtf(m.rtf, d);
        lettre.ModifierEnteteEtablissement(true);
        lettre.ModifierCadreAdresse(true);
        RemplacerJetonsDocument(d, m.jetons, Valeur);
        DevelopperBlocsDocument(d, m.champs, [&](int n, int genre) { return genre == 0 && n <= absences; }, Champ);
        lettre.Reformater();
        pages = PeindrePages(lettre);
        fusionne = d.toPlainText();
    };
    // The same text, paragraph by paragraph, inserted at a cursor in the template's format.
    auto pair = [&] {
        QTextDocument d;
        TTvlCourrier lettre(&d);
        rtf::LireRtf(m.rtf, d);
        lettre.ModifierEnteteEtablissement(true);
        lettre.ModifierCadreAdresse(true);
        const QTextCharFormat format = QTextCursor(&d).charFormat();
        d.clear();
        QTextCursor c(&d);
        for (int p = 0; p < 12; ++p) {
            c.insertText("Madame, Monsieur " + Valeur(p * 7 % 300) + " " + Valeur(p * 13 % 300) +
                             ", nous vous informons que votre enfant n'a pas assist\u00E9 aux cours aux dates suivantes.",
                         format);
            c.insertBlock();
        }
        for (int n = 1; n <= absences; ++n) {
            c.insertText("Du " + Champ(0, n) + " au " + Champ(1, n) + " (" + Champ(3, n) + ") : " + Champ(2, n), format);
            c.insertBlock();
        }
        c.insertBlock();
        c.insertText("Veuillez agr\u00E9er nos salutations distingu\u00E9es.", format);
        PeindrePages(lettre);
        construit = d.toPlainText();
    };
    tvl::bench::Medianes r;
    for (auto _ : state) r = tvl::bench::MedianesAlternees(tvl::bench::EssaiRapide() ? 1 : 21, notre, pair);
    if (fusionne != construit) {
        state.SkipWithError("merged text differs from the text built by insertions");
        return;
    }
    state.counters["absences"] = absences;
    state.counters["pages"] = pages;
    state.counters["nous_ms"] = r.notre;
    state.counters["insertions_ms"] = r.pair;
    state.counters["x_insertions"] = r.Rapport();
}
BENCHMARK(BM_LettreSoixanteAbsences)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
