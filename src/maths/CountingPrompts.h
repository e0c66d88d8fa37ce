#pragma once

#include <QString>

// The question texts of counting questions; several repeat, because each
// picture variant of a count has a prompt of its own.
inline constexpr int CountingPromptCount = 33;

const QString &countingPrompt(int index);
