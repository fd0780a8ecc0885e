// Linked with whole layers and nothing above them: that it links at all is
// the check. It is never run.
int main() {
    return 0;
}
